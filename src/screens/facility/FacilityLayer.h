// The furniture shop. In the first-play tutorial it offers only to clean the area.
#pragma once

#include "widgets/stack/PushLayer.h"
#include "widgets/tabs/TabBar.h"

namespace velvaro {

class FacilityGroupFancyListView;
enum class FocusLocation;

class FacilityLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    // Before the tab strip starts.
    void SetFacilityLayerTab(FocusLocation focusLocation);
    FacilityGroupFancyListView& List() const;

    void OnKeyBackPressed() override { OnBackBtnClicked(); }
    void OnBackBtnClicked();
    void OnNextNewbieStep();

private:
    void OnStart() override;

    Ref<TabBar> _tab;
    Ref<Node> _newbieBlock;
    bool _blockClose = false;
};

}  // namespace velvaro
