/*
 * Keeps a row of star images in step with a count and lights them from the left. The child images
 * themselves are the state, and new ones are cloned from a template.
 */
#include "screens/common/StarLevel.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace velvaro {
namespace {

constexpr float kJumpScale = 1.4f;
constexpr float kJumpSeconds = .15f;

}  // namespace

VELVARO_COMPONENT(StarLevel);
void StarLevel::Describe(ComponentSchema& s) {
    s.Field("emptyOriginal", &StarLevel::_emptyOriginal).Field("fillSprite", &StarLevel::_fillSprite);
}

std::vector<Image*> StarLevel::Stars() const {
    auto stars = GetNode().GetAllInChildren<Image>(true);
    // A destroyed star can still be among the children for a while and must not be counted.
    std::erase_if(stars, [](const Image* star) { return star->GetNode().IsBeingDestroyed(); });
    return stars;
}

void StarLevel::SetMax(int max) {
    _max = max;
    for (int count = Count(Stars()); count < max; ++count) Clone(*_emptyOriginal, GetNode()).GetNode().SetScale(1);
    // Going from 5 to 3 names the first three star1 to star3 and destroys the rest. Going to 0
    // only hides the first.
    for (int i = 0; Image * image : Stars()) {
        Node& star = image->GetNode();
        star.SetActive(i < max);
        if (i < max) {
            star.SetName(fmt::format("star{}", i + 1));
        } else if (i > 0) {
            // The first one stays, for the row to grow from.
            star.Destroy();
        }
        ++i;
    }
}

void StarLevel::SetVal(int val) {
    _val = val;
    for (int i = 0; Image * star : Stars()) star->SetOverrideSprite(i++ < val ? _fillSprite : nullptr);
}

Task<> StarLevel::LightStars(int from, int to) {
    // With Val 3, 4 added and five stars, this lights indices 3 and 4. The stars are fetched anew
    // each turn, as the row may change during the animation.
    for (int i = std::max(from, 0); i < std::min(to, Count(Stars())); ++i) {
        Image& star = *Stars()[i];
        star.SetOverrideSprite(_fillSprite);
        co_await tween::Sequence(star)
            .Append(tween::Scale(star.GetNode(), kJumpScale, kJumpSeconds).SetEase(Ease::OutQuad))
            .Append(tween::Scale(star.GetNode(), 1.f, kJumpSeconds).SetEase(Ease::InQuad));
    }
}

}  // namespace velvaro
