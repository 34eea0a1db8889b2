// Turns the pointers of Input into presses, clicks and drags on what lies under them.
#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"

namespace velvaro {

class EventSystem : public Object {
public:
    static EventSystem& Current();
    EventSystem();

    // How far a pointer moves before it drags, in pixels of the design size.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Everything that takes pointers at a screen point, topmost first: the overlays, then the world.
    static std::vector<Ref<Node>> RaycastAll(Vec2 point);
    // The topmost, or null.
    static Node* Raycast(Vec2 point);
    // The node itself or its nearest ancestor that handles this kind of action; null when there is none.
    static Node* HandlerOf(Node* node, PointerAction action);
    // To the handlers on this very node, which may be null. False when it has none.
    static bool Send(Node* node, PointerAction action, const PointerEvent& event);
    static bool Bubble(Node* node, PointerAction action, const PointerEvent& event) {
        return Send(HandlerOf(node, action), action, event);
    }

private:
    struct Press {
        PointerEvent event;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool dragging = false;
    };

    void Handle(const InputEvent& input);
    void Down(int pointer, Vec2 position);
    void Move(Press& press, Vec2 position) const;
    void Up(int pointer, Vec2 position, bool mayClick);

    std::map<int, Press> _presses;
    float _dragThreshold = 10;
};

}  // namespace velvaro
