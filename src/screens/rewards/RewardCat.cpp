/*
 * Presents a cat through a gift box animation whose events drive the rest. Enter hides the cat,
 * starts the box and fills in the texts; OnBoxEvent then removes the background and lets the cat
 * grow at the moments the animation sets. The entrance ends with the animation. Leave replaces the
 * standard flight into a button with the cat walking off.
 */
#include "screens/rewards/RewardCat.h"

#include "cafe/avatar/UIRole.h"
#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "engine/tween/Tweens.h"

namespace velvaro {

VELVARO_COMPONENT(RewardCat);
void RewardCat::Describe(ComponentSchema& s) {
    s.Field("uiRoleScaleRoot", &RewardCat::_uiRoleScaleRoot)
        .Field("uiRole", &RewardCat::_uiRole)
        .Field("catCanvasGroup", &RewardCat::_catCanvasGroup)
        .Field("catBreed", &RewardCat::_catBreed)
        .Field("catDescription", &RewardCat::_catDescription)
        .Field("catSkillIconSet", &RewardCat::_catSkillIconSet)
        .Field("catSkillTexts", &RewardCat::_catSkillTexts)
        .Field("giftBoxBG", &RewardCat::_giftBoxBG)
        .Field("giftBox", &RewardCat::_giftBox)
        .Field("giftBoxBGBlue", &RewardCat::_giftBoxBGBlue)
        .Field("giftBoxBGRed", &RewardCat::_giftBoxBGRed);
}

Task<> RewardCat::Show(Cat& cat, GifBoxColor gifBoxColor) {
    return Present(nullptr, RewardTitle::GET, &RewardCat::Enter, &cat, gifBoxColor);
}

Task<> RewardCat::Enter(Cat* cat, GifBoxColor color) {
    const bool blue = color == GifBoxColor::Blue;
    // Kept for OnBoxEvent, because the next line shrinks the root to 0 and the template's scale
    // would be lost.
    const Vec2 catScale = _uiRoleScaleRoot->Scale();
    _uiRoleScaleRoot->SetScale(0);
    _giftBoxBG->SetSprite(blue ? _giftBoxBGBlue : _giftBoxBGRed);
    AudioManager::PlayOneShot(SoundType::GachaBoxOpen, 1);
    const Ref<TrackEntry> opening = _giftBox->SetAnimation(blue ? "ani_01" : "ani_02", false);
    _giftBox->OnEvent.Connect(this, [=, this](const std::string& event) { OnBoxEvent(event, catScale); });

    Dialog().ShowTitleAndLight();
    FadeIn(*_catCanvasGroup);
    Introduce(*cat);
    // The tap counts only once the box animation is through, so the cat is not sent off while
    // still inside.
    co_await opening->Completed();
    _giftBox->GetNode().SetActive(false);
}

void RewardCat::Introduce(Cat& cat) {
    const std::vector<Skill>& skills = cat.Skills();
    _catBreed->SetText(cat.Breed());
    _catDescription->SetText(cat.Description());
    _catSkillIconSet->SetSkills(skills, true);
    for (size_t i = 0; i < _catSkillTexts.size(); ++i) {
        // With three texts and two skills, the third text is hidden; skills beyond the number of
        // texts get no description.
        _catSkillTexts[i]->GetNode().SetActive(i < skills.size());
        if (i < skills.size())
            _catSkillTexts[i]->SetText(DataModal::Instance().SkillData().GetDescription(skills[i], false));
    }
    _uiRole->ChangeCatSpine(cat);
}

void RewardCat::OnBoxEvent(const std::string& event, Vec2 catScale) {
    // These names must match the events in the box animation exactly, including the space in
    // "cat_zoom out".
    if (event == "BG_fadeout") {
        tween::Fade(_giftBoxBG, 0, .2f).OnComplete(this, [this] { _giftBoxBG->GetNode().SetActive(false); });
    } else if (event == "cat_zoom out") {
        tween::Scale(_uiRoleScaleRoot, catScale, .5f).SetEase(Ease::OutBack);
        AudioManager::PlayOneShot(SoundType::RewardDialogOpen, 1);
    }
}

Task<> RewardCat::Leave() {
    Dialog().HideTitleAndLight(kFlightSeconds);
    FadeOut(*_catCanvasGroup);
    auto* figure = &_uiRole->SkeletonGraphic();
    figure->SetAnimation("ani_e_c_walk", true);
    // Darkening for .8 and fading for .2 add up to the one second of the walk below. Only the walk
    // is awaited, so the two lengths have to change together.
    tween::Sequence(figure)
        .Append(tween::Tint(figure, {0, 0, 0, 1}, .8f).SetEase(Ease::InExpo))
        .Append(tween::Fade(figure, 0, .2f).SetEase(Ease::InExpo));
    // Relative to where the cat stands: at a canvas scale factor of 1.5 it moves by -300.
    co_await tween::MoveX(_uiRole->GetNode(), -200 * Canvas::ScaleFactor(), 1).SetRelative().SetEase(Ease::Linear);
}

}  // namespace velvaro
