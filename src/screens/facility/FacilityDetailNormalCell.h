// The shop's tile of one variant, named after its id: the picture, and whether it is locked, for sale, owned or in use.
#pragma once

#include "data/facilities/FacilityData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class FacilityDetailNormalCell : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetParam(FacilityData& data);
    void OnFacilityFrameClicked();

private:
    // Without a sprite the fake button keeps its own.
    void ShowState(std::string text, Color outline, const Sprite* look);

    Ref<Image> _picImage;
    Ref<Image> _fakeButton;
    Ref<Text> _stateText;
    Ref<Node> _coinIcon;
    Ref<Node> _lockIcon;
    const Sprite* _buyButtonSprite = nullptr;
    const Sprite* _changeButtonSprite = nullptr;
    const Sprite* _usingButtonSprite = nullptr;
    Color _lockTextOutlineColor;
    Color _buyTextOutlineColor;
    Color _changeTextOutlineColor;
    Color _usingTextOutlineColor;

    FacilityData* _facilityData = nullptr;
};

}  // namespace velvaro
