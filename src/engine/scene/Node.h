// One object of the scene: a named place in a tree, with a rectangle and components. A node owns its children.
//
// The rectangle follows its parent's through two anchors (fractions of the parent's rectangle): its size is the
// distance between them plus SizeDelta, and its pivot lies AnchoredPosition away from them. A node of the world has
// no size, so there AnchoredPosition and LocalPosition are the same.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velvaro {

class Component;

class Node final : public Object {
public:
    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, for messages.
    std::string Path() const;

    // Tree. Later siblings are drawn over earlier ones.
    Node* Parent() const { return _parent; }
    const std::vector<Node*>& Children() const { return _children; }
    Node& AddChild(std::string name);
    // Becomes the last child, keeping the local placement or the place in the world.
    void SetParent(Node& parent, bool keepWorldPlacement = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    // "A/B" is the child B of the child A. Null when there is none.
    Node* Find(std::string_view path) const;
    // "A/B" is the nearest B anywhere below the nearest A that has one. Null when there is none.
    Node* Search(std::string_view path) const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // The node and all below it go at the end of this frame.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }

    // Components. The lookups give null when there is none, and T may be an interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissingComponent(typeid(T));
        return *found;
    }
    // The next three include this node.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        Collect(all, includeInactive);
        return all;
    }

    // Placement relative to the parent's pivot. Rotations are degrees, counter-clockwise.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _placement.scale; }
    void SetScale(Vec2 scale) { Change(_placement.scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees) { Change(_placement.rotation, degrees); }

    // Placement in the world.
    const Affine& ToWorld() const;
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    Vec2 WorldScale() const;
    Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse() * worldPoint; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // Rectangle.
    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot) { Change(_placement.pivot, pivot); }
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_placement.anchoredPosition, position); }
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    // Measured from the pivot.
    Rect LocalRect() const { return {-Size() * Pivot(), Size() * (1.f - Pivot())}; }
    // The lower left corner from the lower anchor, and the upper right corner from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent from now on.
    void Stretch();

    // Asks for the OnLayout steps of this node and its ancestors. Changes of size, activity and tree do so themselves.
    void MarkLayoutDirty();
    // Takes the steps that are due on and below this node.
    void UpdateLayout();

private:
    friend class Stage;
    friend class TreeBuilder;

    struct Placement {
        Vec2 anchorMin{.5f};
        Vec2 anchorMax{.5f};
        Vec2 pivot{.5f};
        Vec2 anchoredPosition{};
        Vec2 sizeDelta{};
        Vec2 scale{1};
        float rotation = 0;
    };

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkStale();
    }
    template <class T>
    void Collect(std::vector<T*>& all, bool includeInactive) const {
        if (T* found = Get<T>()) all.push_back(found);
        for (const Node* child : _children) {
            if (includeInactive || child->_activeSelf) child->Collect(all, includeInactive);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void MarkStale();
    void Refresh() const;
    void Detach();
    void UpdateActivity();
    void MarkActivity(std::vector<Ref<Component>>& changed);

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Placement _placement;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _layoutDirty = true;
    Vec2 _laidOutSize{};

    mutable bool _stale = true;
    mutable Vec2 _size{};
    mutable Affine _toWorld;
};

}  // namespace velvaro
