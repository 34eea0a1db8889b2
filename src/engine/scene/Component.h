// A piece of behaviour on a node. A subclass overrides the steps it needs, declares what templates may set and call
// in a static Describe, and is registered in its .cpp file:
//
//     VELVARO_COMPONENT(HintLabel);
//     void HintLabel::Describe(ComponentSchema& s) {
//         s.Field("label", &HintLabel::_label).Handler("OnCloseClicked", &HintLabel::OnCloseClicked);
//     }
#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Signal.h"
#include "engine/scene/ComponentSchema.h"
#include "engine/scene/Node.h"

namespace velvaro {

class Component : public Object {
public:
    // A subclass with fields of its own calls its direct base's Describe first. Every component has "enabled".
    static void Describe(ComponentSchema&) {}

    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

protected:
    // When the node is first active: inside Instantiate, with all fields set, in tree order.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnFrame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after an OnCreate. References to the doomed tree still hold.
    virtual void OnDestroy() {}
    // In the layout step, parents first, when the node's size or anything that MarkLayoutDirty reports has changed.
    virtual void OnLayout() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class ComponentType;
    friend class Node;
    friend class Stage;
    friend class TreeBuilder;

    // Every frame while active and enabled; the late step follows tweens, tasks and skeletons. A component that does
    // not override them is called once and then costs nothing.
    virtual void OnFrame() { _wantsFrame = false; }
    virtual void OnLateFrame() { _wantsLateFrame = false; }

    // Takes the steps that the node's activity and the enabled flag now call for.
    void Reconcile();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
};

}  // namespace velvaro
