/*
 * Keeps a tree of nodes whose world placement, activity and layout depend on their ancestors.
 * Placement changes mark a node and all below it stale, and ToWorld and Size work the values out
 * again when asked. Layout marks travel the other way, up to the root, so that UpdateLayout can
 * descend from there and skip branches with nothing due. Activity is pushed down the tree and then
 * reported to the components. Destroy merely queues the node with the Stage, which detaches and
 * frees it later.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace velvaro {
namespace {

// "A/B/C" gives "A" and "B/C".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == path.npos ? std::string_view{} : path.substr(slash + 1)};
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // A child's destructor does not touch its parent's list, so the list is stable here. A node
    // freed by other means must be detached first, or it would be deleted twice.
    for (Node* child : _children) delete child;
}

std::string Node::Path() const {
    // The topmost node's name is left out for the nodes below it: B in A under the root gives
    // "A/B".
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    // A new node has _activeSelf set, so the parent's state alone decides.
    child._activeInHierarchy = _activeInHierarchy;
    MarkLayoutDirty();
    return child;
}

void Node::SetParent(Node& parent, bool keepWorldPlacement) {
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot be put below itself", Path()));
    // Placement and size are taken before Detach, as both depend on the old parent. The cycle
    // check comes earlier still, so a refused move changes nothing.
    const Affine local = parent.ToWorld().Inverse() * ToWorld();
    const Vec2 size = Size();
    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    Stage::Current().TreeChanged();
    MarkStale();
    MarkLayoutDirty();
    if (keepWorldPlacement) {
        // A negative determinant means a mirrored placement, and the sign is put on x. The angle
        // is then read from the y axis, which the mirroring leaves alone: scale (-2, 1) at 90
        // degrees has y axis (-1, 0), and atan2(1, 0) gives 90 again.
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        SetSize(size);
        SetLocalPosition(local.origin);
        SetScale({glm::length(local.x) * mirror, glm::length(local.y)});
        SetRotation(std::atan2(-local.y.x, local.y.y) / kRadiansPerDegree);
    }
    // Comes last because it calls into components, which should find the node in its final place.
    UpdateActivity();
}

void Node::Detach() {
    // Must precede the unlinking, since the mark reaches the old ancestors through _parent.
    // Afterwards no node owns this one, and the caller has to take it over.
    MarkLayoutDirty();
    if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, this);
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts among the other siblings: moving A to 1 in A, B, C gives B, A, C. The clamp
    // also serves SetAsLastSibling, whose count still includes this node.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
    MarkLayoutDirty();
    Stage::Current().TreeChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Count(_parent->_children));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const auto [name, rest] = SplitFirst(path);
    // Only the first child of that name is followed, even if a later one of the same name has the
    // rest of the path.
    const auto child = std::ranges::find(_children, name, &Node::_name);
    if (child == _children.end()) return nullptr;
    return rest.empty() ? *child : (*child)->Find(rest);
}

Node* Node::Search(std::string_view path) const {
    const auto [name, rest] = SplitFirst(path);
    std::vector<Node*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->_name == name) {
            // An A without the rest below it is passed over and the search goes on, level by
            // level.
            if (Node* found = rest.empty() ? node : node->Search(rest)) return found;
        }
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    MarkLayoutDirty();
    UpdateActivity();
}

// All flags change before any component hears of it, so each step sees the finished tree.
void Node::UpdateActivity() {
    // Held as Refs, because one component's Reconcile may bring about the end of another.
    std::vector<Ref<Component>> changed;
    MarkActivity(changed);
    for (const auto& component : changed) {
        if (component) component->Reconcile();
    }
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
    // A node without a parent counts as inactive, so a detached tree stays quiet until it is
    // planted. The Stage sets the flag of its root by hand.
    const bool active = _activeSelf && _parent && _parent->_activeInHierarchy;
    // If this flag stays as it was, nothing below can change either, so the whole branch is
    // skipped.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) changed.emplace_back(component.get());
    for (Node* child : _children) child->MarkActivity(changed);
}

void Node::Destroy() {
    if (std::exchange(_doomed, true)) return;
    MarkLayoutDirty();
    Stage::Current().Doom(*this);
}

void Node::DestroyChildren() {
    for (Node* child : _children) child->Destroy();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    // The node is set before Reconcile, which may already run code that uses it.
    MarkLayoutDirty();
    attached.Reconcile();
    return attached;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), ComponentType::NameOf(type)));
}

Vec2 Node::AnchorSpan() const {
    return _parent ? _parent->Size() * (AnchorMax() - AnchorMin()) : Vec2{};
}

Vec2 Node::AnchorPoint() const {
    // Measured from the parent's pivot: with a parent 200 wide, pivot .5, anchors 0 and 1 and an
    // own pivot of 0, x is 200 * (0 - .5) = -100.
    return _parent ? _parent->Size() * (glm::mix(AnchorMin(), AnchorMax(), Pivot()) - _parent->Pivot()) : Vec2{};
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + AnchoredPosition();
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

const Affine& Node::ToWorld() const {
    if (_stale) Refresh();
    return _toWorld;
}

Vec2 Node::Size() const {
    if (_stale) Refresh();
    return _size;
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    // Multiplies the scales along the way up; rotations do not enter.
    return _parent ? _parent->WorldScale() * Scale() : Scale();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    // Size depends on the distance between the anchors, so moving both by the same amount asks for
    // no layout.
    if (max - min != AnchorMax() - AnchorMin()) MarkLayoutDirty();
    Change(_placement.anchorMin, min);
    Change(_placement.anchorMax, max);
}

void Node::SetSizeDelta(Vec2 delta) {
    if (delta != SizeDelta()) MarkLayoutDirty();
    Change(_placement.sizeDelta, delta);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The inverse of OffsetMin: for min 10, max -20 and pivot .5 the delta is -30 and the position
    // -5, and -5 + 15 is 10 again.
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void Node::Stretch() {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({}, {});
}

void Node::MarkLayoutDirty() {
    // Does not stop at a mark already set: an inactive child keeps its mark while its parent is
    // laid out and cleared, so a marked node may have unmarked ancestors.
    for (Node* node = this; node; node = node->_parent) node->_layoutDirty = true;
}

// The steps may add components and children, so both lists are walked by index.
void Node::UpdateLayout() {
    // The size comparison catches a node resized through its parent, which sets no mark here.
    if (!_activeInHierarchy || (!_layoutDirty && Size() == _laidOutSize)) return;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component.IsActiveAndEnabled()) Log::Guard([&] { component.OnLayout(); });
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateLayout();
    _laidOutSize = Size();
    // Cleared last, so marks that the steps below put on this node do not cause another pass.
    _layoutDirty = false;
}

// A fresh node always has a fresh parent, so all below a stale node is stale already.
void Node::MarkStale() {
    if (std::exchange(_stale, true)) return;
    for (Node* child : _children) child->MarkStale();
}

void Node::Refresh() const {
    // Asking the parent for its size and transform refreshes it first, which keeps the rule that a
    // fresh node has a fresh parent.
    _size = AnchorSpan() + SizeDelta();
    _toWorld = Affine::From(LocalPosition(), Rotation(), Scale());
    if (_parent) _toWorld = _parent->ToWorld() * _toWorld;
    _stale = false;
}

}  // namespace velvaro
