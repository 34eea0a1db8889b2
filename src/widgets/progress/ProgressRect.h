// A timer bar in the world: a sprite of which only a part shows.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "widgets/progress/FacilityChangeException.h"

namespace velvaro {

class ProgressRect : public Component {
public:
    enum class Directional { Horizontal, Vertical };

    static void Describe(ComponentSchema& s);

    // Puts the colour and the part shown back to the template's.
    void InitShader();
    // Shrinks the bar over so many seconds and hides it. When cancelled it throws FacilityChangeException, and leaves
    // the bar as it is.
    Task<> PlayAsync(float time, CancelToken ct = {}, bool needCount = false);
    // Shows this fraction of the bar.
    void Play(float time, bool needCount = false);
    void Stop(bool destroy = false);

    float NowPlayTime() const { return _nowPlayTime; }
    // The part of the sprite's width and height that shows.
    Vec2 Shown() const { return _shown; }
    // Null on a bar without a number.
    WorldText* Content() const { return _content; }

private:
    static Task<> CountDown(Ref<ProgressRect> bar, float time, CancelToken ct, bool needCount);

    void OnCreate() override { InitShader(); }
    void Show(Vec2 part);
    void ShowFraction(float fraction);

    Ref<SpriteRenderer> _spriteRenderer;
    Color _color;
    float _width = 1;
    float _height = 1;
    Directional _direction = Directional::Horizontal;
    Ref<WorldText> _content;

    Vec2 _shown{1};
    float _nowPlayTime = 0;
};

}  // namespace velvaro
