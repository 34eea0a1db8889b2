// The screen of one chapter. Leaving it counts every collected section as read.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class StorySectionView;

class StorySectionLayer final : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    StorySectionView& View() const;
    void OnBackBtnClicked();
    void OnKeyBackPressed() override { OnBackBtnClicked(); }

private:
    Ref<StorySectionView> _view;
};

}  // namespace velvaro
