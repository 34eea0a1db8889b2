/*
 * Owns the root of the node tree and takes its components through starting, frame steps and
 * destruction. Starting components are queued and move from there to the two step lists, which
 * drop those that are gone or want no more steps. Doomed nodes are queued too and leave the tree
 * together in DestroyDoomed. A scene is one child of the root, so nodes moved directly below the
 * root outlast a change of scene.
 */
#include "engine/scene/Stage.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Template.h"

namespace velvaro {

Stage& Stage::Current() {
    return ForTheRun<Stage>();
}

Stage::Stage() {
    // Set by hand, as activity is otherwise derived from a parent and the root has none.
    _root._activeInHierarchy = true;
    _scene = &_root.AddChild({});
}

Stage::~Stage() = default;

void Stage::ChangeScene() {
    if (!_nextScene) return;
    // The request is cleared before anything runs, so a LoadScene made by a listener below waits
    // for the next call, and a scene that fails to load is not tried again.
    const std::string name = *std::exchange(_nextScene, std::nullopt);
    BeforeFirstScene.Raise();
    BeforeFirstScene.Clear();
    // Loaded first, so that a broken scene leaves the old one standing.
    std::unique_ptr<Node> scene = LoadDetached("Scenes/" + name);
    _scene->Destroy();
    // The old scene is taken down completely before the new one becomes active in SetParent.
    DestroyDoomed();
    _scene = scene.release();
    _scene->SetName(name);
    _scene->SetParent(_root);
    AfterFirstScene.Raise();
    AfterFirstScene.Clear();
}

void Stage::StartComponents() {
    // A start step may make further components, which start in the same pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        // The exchange stands last, so a component that is not running is not marked as started.
        // One queued twice starts once.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        // Entered in both lists whatever it wants; Step sorts out the rest after the first round.
        _stepping.emplace_back(component);
        _lateStepping.emplace_back(component);
        Log::Guard([component] { component->OnStart(); });
    }
    _starting.clear();
}

void Stage::StepComponents() {
    Step(_stepping, &Component::OnFrame, &Component::_wantsFrame);
}

void Stage::LateStepComponents() {
    Step(_lateStepping, &Component::OnLateFrame, &Component::_wantsLateFrame);
}

void Stage::Step(std::vector<Ref<Component>>& components, void (Component::*step)(), bool Component::* wanted) {
    for (Component* component : components) {
        if (component && component->_running) Log::Guard([&] { (component->*step)(); });
    }
    // A component that is not running keeps its place as long as its flag is set.
    std::erase_if(components, [wanted](const Component* component) { return !component || !(component->*wanted); });
}

void Stage::DestroyDoomed() {
    // Nothing is freed before the sweep, so no step or task destructor meets freed memory.
    std::vector<std::unique_ptr<Node>> dead;
    do {
        for (size_t i = 0; i < _doomed.size(); ++i) {
            Node* node = _doomed[i];
            if (!node) continue;
            const auto components = CreatedComponents(*node);
            for (Component* component : components) {
                // The whole tree is marked and reconciled before the first OnDestroy, so no
                // component there meets a neighbour that is still running.
                component->_destroyed = true;
                component->Reconcile();
            }
            for (Component* component : components) Log::Guard([component] { component->OnDestroy(); });
            ExpireTree(*node);
            // Follows OnDestroy, so those steps still see the parent. It also leaves dead as the
            // sole owner, even when the parent is doomed in the same pass.
            node->Detach();
            dead.emplace_back(node);
        }
        _doomed.clear();
        // The sweep may doom further nodes, hence the outer loop.
        Scheduler::Current().Sweep();
    } while (!_doomed.empty());
}

void Stage::Pause(bool paused) {
    // The list is gathered beforehand, so the steps may change the tree. Created components on
    // inactive nodes are included.
    for (Component* component : CreatedComponents(_root)) Log::Guard([&] { component->OnPause(paused); });
}

void Stage::Quit() {
    for (Component* component : CreatedComponents(_root)) Log::Guard([&] { component->OnQuit(); });
}

void Stage::Clear() {
    _scene->Destroy();
    // The scene is among these children but is already doomed, so its second Destroy does nothing.
    // It was queued first and goes before the kept nodes.
    _root.DestroyChildren();
    DestroyDoomed();
}

std::vector<Ref<Component>> Stage::CreatedComponents(const Node& tree) {
    std::vector<Ref<Component>> components;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node._components) {
            // Parents come before their children, which sets the order of the pause, quit and
            // destroy steps.
            if (component->_created) components.emplace_back(component.get());
        }
        for (const Node* child : node._children) self(self, *child);
    };
    collect(collect, tree);
    return components;
}

void Stage::ExpireTree(Node& tree) {
    tree.Expire();
    for (const auto& component : tree._components) component->Expire();
    for (Node* child : tree._children) ExpireTree(*child);
}

}  // namespace velvaro
