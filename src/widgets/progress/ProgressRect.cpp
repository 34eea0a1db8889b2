/*
 * Shows part of a sprite as a timer, either run down by a coroutine or set once by Play.
 * ShowFraction changes the side along _direction and keeps the other from _shown, while InitShader
 * restores the template's look. Stop does that too, so a hidden bar can be used again.
 */
#include "widgets/progress/ProgressRect.h"

#include "engine/core/Clock.h"

namespace velvaro {

VELVARO_COMPONENT(ProgressRect);
void ProgressRect::Describe(ComponentSchema& s) {
    s.Field("SpriteRenderer", &ProgressRect::_spriteRenderer)
        .Field("_color", &ProgressRect::_color)
        .Field("_width", &ProgressRect::_width)
        .Field("_height", &ProgressRect::_height)
        .Field("Direction", &ProgressRect::_direction)
        .Field("Content", &ProgressRect::_content);
}

void ProgressRect::InitShader() {
    if (!_spriteRenderer) _spriteRenderer = &GetNode().Require<SpriteRenderer>();
    _spriteRenderer->SetColor(_color);
    Show({_width, _height});
}

void ProgressRect::Show(Vec2 part) {
    _shown = part;
    _spriteRenderer->SetVisiblePart({Vec2(0), part});
}

void ProgressRect::ShowFraction(float fraction) {
    Vec2 part = _shown;
    // A fraction of .25 on a horizontal bar of height 1 shows {.25, 1}.
    part[static_cast<int>(_direction)] = Clamp01(fraction);
    Show(part);
}

Task<> ProgressRect::PlayAsync(float time, CancelToken ct, bool needCount) {
    return CountDown(this, time, std::move(ct), needCount);
}

// Not a member coroutine, as the bar usually goes with the piece whose removal cancels the token.
Task<> ProgressRect::CountDown(Ref<ProgressRect> bar, float time, CancelToken ct, bool needCount) {
    if (bar->GetNode().IsBeingDestroyed()) co_return;
    bar->GetNode().SetActive(true);
    bar->_nowPlayTime = 0;
    while (bar->_nowPlayTime < time) {
        // After 3 of 10 seconds .7 of the bar is left.
        bar->ShowFraction(1 - bar->_nowPlayTime / time);
        co_await NextFrame();
        // Checked before the bar, so that a cancelled caller gets this exception even if the bar
        // is gone too.
        if (ct.IsCancelled()) throw FacilityChangeException();
        // The bar went without a cancel; nothing below may touch it.
        if (!bar) throw TaskCancelled();
        bar->_nowPlayTime += Clock::DeltaTime();
        if (needCount && bar->_content) bar->_content->SetText(std::to_string(RoundToInt(time - bar->_nowPlayTime)));
    }
    bar->Stop();
}

void ProgressRect::Play(float time, bool /*needCount*/) {
    if (GetNode().IsBeingDestroyed()) return;
    GetNode().SetActive(true);
    // Has to run before the fraction is shown, as it resets the visible part.
    if (!_spriteRenderer) InitShader();
    // Here the argument is a fraction from 0 to 1, not seconds.
    ShowFraction(time);
}

void ProgressRect::Stop(bool destroy) {
    InitShader();
    destroy ? GetNode().Destroy() : GetNode().SetActive(false);
}

}  // namespace velvaro
