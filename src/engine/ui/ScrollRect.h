// A view over a larger content that is dragged, flung and wheeled. The content's parent is the viewport, and masks it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace velvaro {

class ScrollRect : public Component, public DragHandler, public WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(ComponentSchema& s);

    // Null until there is a content.
    Node* Content() const { return _content; }
    Node* Viewport() const { return _content ? _content->Parent() : nullptr; }
    void SetContent(Node& content) { _content = &content; }
    // Unless there is a content, makes "viewport" (the first child) and "content" in it, both stretched.
    Node& EnsureContent();

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical);
    void SetMovementType(MovementType type) { _movementType = type; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void SetScrollSensitivity(float unitsPerNotch) { _scrollSensitivity = unitsPerNotch; }

    // (0, 0) shows the content's lower left corner and (1, 1) its upper right. It is not clamped when set.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragPointer.has_value(); }

    // Late in a frame in which the content moved or a size changed, with the normalised position.
    Signal<Vec2> OnValueChanged;

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Vec2 Axes() const { return {_horizontal, _vertical}; }
    // In the viewport's space, and at least as large as the viewport.
    Rect ContentBounds() const;
    // The way back into range, were the content at this anchored position.
    Vec2 Overshoot(Vec2 position) const;
    void SetNormalizedPosition(int axis, float position);
    void Coast(float seconds);

    Ref<Node> _content;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    bool _inertia = true;
    // Units for each notch of the wheel.
    float _scrollSensitivity = 70;

    Ref<Node> _preparedViewport;
    std::optional<int> _dragPointer;
    Vec2 _dragFrom{};
    Vec2 _contentFrom{};
    Vec2 _velocity{};
    Vec2 _lastPosition{};
    Rect _lastBounds;
    Rect _lastView;
};

}  // namespace velvaro
