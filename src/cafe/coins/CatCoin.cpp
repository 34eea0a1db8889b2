/*
 * Turns the coin by showing its pictures in a loop, and makes a node swell and shrink on request.
 */
#include "cafe/coins/CatCoin.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace velvaro {

VELVARO_COMPONENT(CatCoin);
void CatCoin::Describe(ComponentSchema& s) {
    s.Field("coins", &CatCoin::_coins).Field("frameRate", &CatCoin::_frameRate).Field("image", &CatCoin::_image);
}

void CatCoin::OnStart() {
    // A start beyond one picture's time is worked off at one picture per frame, so coins made
    // together differ.
    _timer = Random::Range(0.f, _frameRate * static_cast<float>(_coins.size()));
}

void CatCoin::OnFrame() {
    _timer += Clock::DeltaTime();
    if (_timer < _frameRate || _coins.empty()) return;
    // Keeping the rest holds the pace: .09 s at a rate of .08 leaves .01 s.
    _timer -= _frameRate;
    _currentFrame = (_currentFrame + 1) % Count(_coins);
    _image->SetSprite(_coins[_currentFrame]);
    _image->SetNativeSize();
}

VELVARO_COMPONENT(CatCoinEffect);
void CatCoinEffect::Describe(ComponentSchema& s) {
    s.Field("enlargedScale", &CatCoinEffect::_enlargedScale).Field("effectDuration", &CatCoinEffect::_effectDuration);
}

void CatCoinEffect::PlayEffect() {
    if (_currentTween.IsActive()) return;
    const float half = _effectDuration * .5f;
    // Only the growing half is remembered, so a new pulse can start while the node shrinks; by
    // default each half takes .05 s.
    _currentTween = tween::Scale(GetNode(), _enlargedScale, half).OnComplete(this, [this, half] {
        tween::Scale(GetNode(), 1.f, half);
    });
}

}  // namespace velvaro
