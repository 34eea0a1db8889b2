/*
 * Moves, scales and turns a node each frame by offsets from its rest values, which are recovered
 * from the node before every write.
 */
#include "engine/tween/LoopMotion.h"

#include "engine/core/Clock.h"

namespace velvaro {

VELVARO_COMPONENT(LoopMotion);

void LoopMotion::Describe(ComponentSchema& s) {
    s.Field("bob", &LoopMotion::_bob).Field("pulse", &LoopMotion::_pulse).Field("sway", &LoopMotion::_sway);
    s.Field("spin", &LoopMotion::_spin).Field("period", &LoopMotion::_period).Field("phase", &LoopMotion::_phase);
}

void LoopMotion::OnFrame() {
    _time += Clock::DeltaTime();
    // Without a period the angle stays 0, which stills bob, pulse and sway while the spin goes on.
    const double angle = _period > 0 ? (_time / _period + _phase) * 2 * std::numbers::pi : 0;
    const double turn = std::fmod(_time * _spin, 360) + _sway * std::sin(angle);
    Show(static_cast<float>(1 - std::cos(angle)) / 2, static_cast<float>(turn));
}

// A value that differs from the one last written here becomes the rest. A swing and turn of 0
// write the rest itself back.
void LoopMotion::Show(float swing, float turn) {
    Node& node = GetNode();
    node.SetAnchoredPosition(_position.shown.emplace(_position.Rest(node.AnchoredPosition()) + _bob * swing));
    node.SetScale(_scale.shown.emplace(_scale.Rest(node.Scale()) * Lerp(1, _pulse, swing)));
    node.SetRotation(_rotation.shown.emplace(_rotation.Rest(node.Rotation()) + turn));
}

}  // namespace velvaro
