// Keeps its node in gentle motion while it is enabled. Where a layout or code places the node becomes its new rest.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class LoopMotion : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    // A value of the node, as it would be at rest and as it was last set here.
    template <class T>
    struct Moved {
        T Rest(T current) { return rest = shown == current ? rest : current; }

        T rest{};
        std::optional<T> shown;
    };

    void OnEnable() override { _time = 0; }
    void OnDisable() override { Show(0, 0); }
    void OnFrame() override;
    void Show(float swing, float turn);

    Vec2 _bob{};
    float _pulse = 1;
    float _sway = 0;
    // Degrees a second.
    float _spin = 0;
    // There and back.
    float _period = 1.2f;
    // The fraction of a period by which it is ahead.
    float _phase = 0;

    double _time = 0;
    Moved<Vec2> _position;
    Moved<Vec2> _scale;
    Moved<float> _rotation;
};

}  // namespace velvaro
