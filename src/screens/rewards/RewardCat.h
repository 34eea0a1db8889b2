// Presents a cat, which jumps out of a gift box and then walks off.
#pragma once

#include "engine/ui/Text.h"
#include "screens/common/SkillIconSet.h"
#include "screens/rewards/Reward.h"

namespace velvaro {

class Cat;
class UIRole;

// Pink goes with the _giftBoxBGRed sprite and the animation "ani_02", Blue with _giftBoxBGBlue and
// "ani_01".
enum class GifBoxColor { Blue, Pink };

class RewardCat : public Reward {
public:
    static void Describe(ComponentSchema& s);
    // The cat is kept by address and read after the dialog has loaded, so it must still exist
    // then.
    static Task<> Show(Cat& cat, GifBoxColor gifBoxColor);

private:
    Task<> Enter(Cat* cat, GifBoxColor color);
    Task<> Leave() override;
    void Introduce(Cat& cat);
    void OnBoxEvent(const std::string& event, Vec2 catScale);

    Ref<Node> _uiRoleScaleRoot;
    Ref<UIRole> _uiRole;
    Ref<CanvasGroup> _catCanvasGroup;
    Ref<Text> _catBreed;
    Ref<Text> _catDescription;
    Ref<SkillIconSet> _catSkillIconSet;
    // Matched to the cat's skills by position.
    std::vector<Ref<Text>> _catSkillTexts;
    Ref<Image> _giftBoxBG;
    Ref<SkeletonGraphic> _giftBox;
    const Sprite* _giftBoxBGBlue = nullptr;
    const Sprite* _giftBoxBGRed = nullptr;
};

}  // namespace velvaro
