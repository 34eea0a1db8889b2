// The shop's panel on one variant, from which it is bought or put to use.
#pragma once

#include "data/facilities/FacilityInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velvaro {

class FacilityInfoDialog : public Component {
public:
    // Hears whether an attempt to buy succeeds. It may be empty.
    using MissionCallback = std::function<void(bool)>;

    static void Describe(ComponentSchema& s);

    void ShowDialog(FacilityData& data, FacilityGroup group, MissionCallback missionCallback);
    void OnCloseClicked() { GetNode().SetActive(false); }
    // False when there was nothing to close.
    bool OnBackBtnClicked();

private:
    bool IsForSale() const { return !_data->Used() && !_data->Owned() && !_data->Locked(); }
    void ShowAction(std::string text, const Sprite* look);
    void OnActionClicked();
    void Buy();
    void Change();

    Ref<Image> _picDialogImage;
    Ref<Text> _nameDialogText;
    Ref<Text> _describeDialogText;
    Ref<Node> _lockStatus;
    const Sprite* _changeSprite = nullptr;
    const Sprite* _usingSprite = nullptr;
    Ref<Button> _button;
    Ref<Node> _moneyIcon;

    FacilityData* _data = nullptr;
    FacilityGroup _group = FacilityGroup::None;
    MissionCallback _missionCallback;
};

}  // namespace velvaro
