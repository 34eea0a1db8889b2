// The tree of all nodes: the current scene and what survives a change of scene. It takes the components' steps.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Stage : public Object {
public:
    static Stage& Current();
    Stage();
    ~Stage() override;

    Node& Root() { return _root; }
    // Where an object without another parent goes; it ends with the scene.
    Node& Scene() { return *_scene; }
    const std::string& SceneName() const { return _scene->Name(); }
    // At the start of the next frame the scene is destroyed and the template "Scenes/<name>" takes its place.
    void LoadScene(std::string name) { _nextScene = std::move(name); }
    void KeepAcrossScenes(Node& node) { node.SetParent(_root); }
    // Rises whenever a node is moved or a component starts or stops running: with every change of where running
    // components stand in the tree. What is worked out from that may be kept while it stays.
    uint64_t TreeVersion() const { return _treeVersion; }

    // Raised in the first frame, when the window is open and has its size.
    Signal<> BeforeFirstScene;
    // Raised once the first scene's components have been created, before any of them starts.
    Signal<> AfterFirstScene;

    // The steps of a frame, for Engine.
    void ChangeScene();
    void StartComponents();
    void StepComponents();
    void LateStepComponents();
    void DestroyDoomed();
    void Pause(bool paused);
    void Quit();
    void Clear();

private:
    friend class Component;
    friend class Node;

    void QueueStart(Component& component) { _starting.emplace_back(&component); }
    void Doom(Node& node) { _doomed.emplace_back(&node); }
    void TreeChanged() { ++_treeVersion; }
    void Step(std::vector<Ref<Component>>& components, void (Component::*step)(), bool Component::* wanted);
    static std::vector<Ref<Component>> CreatedComponents(const Node& tree);
    static void ExpireTree(Node& tree);

    Node _root;
    Ref<Node> _scene;
    std::optional<std::string> _nextScene;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _stepping;
    std::vector<Ref<Component>> _lateStepping;
    std::vector<Ref<Node>> _doomed;
    uint64_t _treeVersion = 0;
};

}  // namespace velvaro
