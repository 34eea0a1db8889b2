// A box in the world that takes pointers, at its place in the drawing order. A drag that begins on it goes to
// whatever behind it handles drags.
#pragma once

#include "engine/render/WorldDrawable.h"
#include "engine/ui/Pointer.h"

namespace velvaro {

class TapArea final : public WorldDrawable, public PressHandler {
public:
    static void Describe(ComponentSchema& s);

    Rect LocalRect() const { return Rect::Around(_offset, _size); }
    void SetSize(Vec2 size) { _size = size; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    Signal<> OnTap;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override;

    Vec2 _size{1};
    Vec2 _offset{};
    Callback _onTap;
};

}  // namespace velvaro
