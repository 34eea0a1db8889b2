/*
 * Brings a piece of furniture in and takes it away. On FadeIn its sprites fade in while the anchor
 * root bounces to full size and the star effects play; an animated FadeOut fades and shrinks the
 * same parts, then destroys the node. The moves are all made on the anchor root, so a piece
 * without one gets only the sound on arrival and is destroyed at once when it leaves.
 */
#include "cafe/facilities/FacilityItem.h"

#include "cafe/sound/AudioManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "widgets/progress/ProgressRect.h"

namespace velvaro {
namespace {

constexpr float kShadowAlpha = .2f;

Curve Bounce(float seconds) {
    // The values are shares of the way to the target: over .5 s it overshoots to 1.3 at .125 s,
    // falls to .9 at .25 s, rises to 1.2 at .375 s and settles at 1.
    return {{{0, 0, 0, 5}, {seconds * .25f, 1.3f}, {seconds * .5f, .9f}, {seconds * .75f, 1.2f}, {seconds, 1, -5, 0}}};
}

}  // namespace

VELVARO_COMPONENT(FacilityItem);
void FacilityItem::Describe(ComponentSchema& s) {
    s.Field("Type", &FacilityItem::Type)
        .Field("ID", &FacilityItem::ID)
        .Field("ProgressRect", &FacilityItem::_progressRect)
        .Field("AnchorRoot", &FacilityItem::_anchorRoot)
        .Field("FurnitureChangeEffects", &FacilityItem::_furnitureChangeEffects)
        .Field("_fadeSize", &FacilityItem::_fadeSize)
        .Field("_fadeTime", &FacilityItem::_fadeTime)
        .Field("_fadeOutUseAnimation", &FacilityItem::FadeOutUseAnimation);
}

void FacilityItem::OnCreate() {
    if (_progressRect) _progressRect->Stop();
    // Hidden until EffectShow plays them; each is hidden again when its animation ends.
    for (const auto& effect : _furnitureChangeEffects) effect->GetNode().SetActive(false);
}

void FacilityItem::FadeIn() {
    AudioManager::PlayOneShot(SoundType::FaiclityItemChange, .25f);
    if (!_anchorRoot) return;
    for (SpriteRenderer* sprite : _anchorRoot->GetAllInChildren<SpriteRenderer>()) {
        sprite->SetColor(sprite->GetColor().WithAlpha(0));
        // A shadow stops at its own alpha, or it would end fully opaque.
        tween::Fade(sprite, sprite->GetNode().Name() == "Shadow" ? kShadowAlpha : 1, _fadeTime);
    }
    tween::Scale(_anchorRoot, 1.f, _fadeTime).SetEase(Bounce(_fadeTime));
    EffectShow();
    _anchorRoot->SetScale(_fadeSize);
}

void FacilityItem::FadeOut() {
    if (!FadeOutUseAnimation || !_anchorRoot) return GetNode().Destroy();
    for (SpriteRenderer* sprite : _anchorRoot->GetAllInChildren<SpriteRenderer>()) tween::Fade(sprite, 0, _fadeTime);
    // The fades last just as long, so the sprites have faded when the node is destroyed.
    tween::Scale(_anchorRoot, _fadeSize, _fadeTime).SetEase(Ease::OutExpo).OnComplete(this, [this] {
        GetNode().Destroy();
    });
}

void FacilityItem::EffectShow() {
    for (const auto& effect : _furnitureChangeEffects) {
        effect->GetNode().SetActive(true);
        effect->SetAnimation("ani_star_play", false)->OnComplete.Connect(this, [this, effect] {
            OnEffectShowComplete(*effect);
        });
    }
}

void FacilityItem::OnEffectShowComplete(SkeletonAnimation& effect) {
    effect.GetNode().SetActive(false);
}

}  // namespace velvaro
