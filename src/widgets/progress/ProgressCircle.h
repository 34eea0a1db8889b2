// A round countdown in the world: a sprite that is eaten away like a pie.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace velvaro {

class ProgressCircle : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Counts so many seconds down, and destroys the node.
    Task<> PlayAsync(float time);
    void Stop(bool destroy = true);

private:
    void OnCreate() override { Show(_arc1); }
    void Show(float arc1);

    Ref<SpriteRenderer> _spriteRenderer;
    // The gap opens at the angle, and reaches arc1 degrees clockwise and arc2 degrees the other way.
    float _angle = 90;
    float _arc1 = 0;
    float _arc2 = 0;
    Ref<Text> _content;
};

}  // namespace velvaro
