// What an overlay points at: a fixed place, or a control. A control is followed, since it is often handed over while
// its screen is still opening or its list still gliding.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Button;

class BriselTarget {
public:
    BriselTarget() = default;
    // The middle in screen pixels, and the size in canvas units.
    BriselTarget(Vec2 position, Vec2 size = {}) : _position(position), _size(size) {}
    BriselTarget(const Node& node) : _node(&node) { Update(); }
    BriselTarget(const Button& button);

    // A control that is gone leaves its last place behind.
    BriselTarget& Update();
    Vec2 Position() const { return _position; }
    Vec2 Size() const { return _size; }
    // Whether a tap that reaches this control does what was asked. For a place or a plain node, any does.
    bool IsPressedBy(const Node& control) const;

private:
    Ref<const Node> _node;
    Ref<const Button> _button;
    Vec2 _position{};
    Vec2 _size{};
};

}  // namespace velvaro
