/*
 * Stages the step from one star level to another. Enter fills in both emblems, pops up the old one
 * with the text, and then either stamps a star onto it or turns the icon root by 45 degrees. The
 * tweens are not awaited there, so the delay at the end of Enter has to match their length.
 */
#include "screens/rewards/RewardStarRating.h"

#include "cafe/sound/AudioManager.h"
#include "data/common/GameItemLoader.h"
#include "engine/tween/Tweens.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr float kOvershoot = 5;
// The old level shows for so long, and the change then takes as long again.
constexpr float kBeatSeconds = 1;

void ShowLevel(const StarLevelInfoDetail& level, Image& emblem, const std::vector<Ref<Image>>& stars, Text& name) {
    emblem.SetSprite(GameItemLoader::LoadGameUISprite(level.Id));
    name.SetText(level.Name);
    // Level is the number of lit stars: level 2 shows stars 0 and 1 and hides the rest.
    for (int i = 0; i < Count(stars); ++i) stars[i]->GetNode().SetActive(i < level.Level);
}

void PopUp(Node& node) {
    // Read before the scale is zeroed, or the size to grow back to would be lost.
    const Vec2 scale = node.Scale();
    node.SetScale(0);
    tween::Scale(node, scale, .5f).SetEase(Ease::OutBack, kOvershoot);
}

// The star is set to five times its size and made transparent at once, so it stays unseen during
// the first beat. In the second it shrinks to 1 while fading in, and lands two seconds after the
// call.
void Stamp(Image& star) {
    star.GetNode().SetActive(true);
    star.GetNode().SetScale(5);
    star.SetAlpha(0);
    tween::Scale(star.GetNode(), 1.f, kBeatSeconds).SetDelay(kBeatSeconds).SetEase(Ease::InCubic);
    tween::Fade(star, 1, kBeatSeconds).SetDelay(kBeatSeconds).SetEase(Ease::InCubic);
}

}  // namespace

VELVARO_COMPONENT(RewardStarRating);
void RewardStarRating::Describe(ComponentSchema& s) {
    s.Field("iconRotateRoot", &RewardStarRating::_iconRotateRoot)
        .Field("iconFromRoot", &RewardStarRating::_iconFromRoot)
        .Field("iconToRoot", &RewardStarRating::_iconToRoot)
        .Field("imageFrom", &RewardStarRating::_imageFrom)
        .Field("imageTo", &RewardStarRating::_imageTo)
        .Field("starsFrom", &RewardStarRating::_starsFrom)
        .Field("starsTo", &RewardStarRating::_starsTo)
        .Field("textRoot", &RewardStarRating::_textRoot)
        .Field("levelForm", &RewardStarRating::_levelForm)
        .Field("levelTo", &RewardStarRating::_levelTo);
}

Task<> RewardStarRating::Show(StarLevelInfoDetail from, StarLevelInfoDetail to) {
    return Present(DialogManager::Instance()->LevelUpTransform(), RewardTitle::LEVEL_UP, &RewardStarRating::Enter,
                   std::move(from), std::move(to));
}

Task<> RewardStarRating::Enter(StarLevelInfoDetail from, StarLevelInfoDetail to) {
    Dialog().ShowTitleAndLight();
    AudioManager::PlayOneShot(SoundType::RewardLevelUpOpen, 1);
    ShowLevel(from, *_imageFrom, _starsFrom, *_levelForm);
    ShowLevel(to, *_imageTo, _starsTo, *_levelTo);
    PopUp(*_textRoot);
    PopUp(*_iconFromRoot);

    if (to.Level > from.Level) {
        AudioManager::PlayOneShot(SoundType::LevelUpGetStar, 1);
        // Levels count from 1 and the list from 0: going from 2 to 3 stamps index 2, the third
        // star, which ShowLevel has just left hidden.
        Stamp(*_starsFrom.at(to.Level - 1));
    } else {
        AudioManager::PlayOneShot(SoundType::LevelUpChange, 1);
        tween::Rotate(_iconRotateRoot, 45, kBeatSeconds).SetDelay(kBeatSeconds).SetEase(Ease::InOutBack, kOvershoot);
    }
    // Covers one beat of waiting and one of movement, so Enter ends together with the change.
    co_await Delay(2 * kBeatSeconds);
}

Task<> RewardStarRating::Leave() {
    Dialog().HideTitleAndLight(kFlightSeconds);
    tween::Scale(_iconFromRoot, 0.f, kFlightSeconds);
    tween::Scale(_iconToRoot, 0.f, kFlightSeconds);
    // The three tweens last equally long, so waiting for this one covers the other two.
    co_await tween::Scale(_textRoot, 0.f, kFlightSeconds);
}

}  // namespace velvaro
