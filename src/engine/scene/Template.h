// Making nodes from templates (see docs/assets.md) and from other nodes. Creation steps run before these return.
// A template that is missing or malformed throws ContentError, and nothing is made.
#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace velvaro {

Node& Instantiate(std::string_view path, Node& parent);
// Completes no earlier than the next frame, and is cancelled if the parent is gone by then.
Task<Ref<Node>> InstantiateAsync(std::string path, Ref<Node> parent);

// Copies a tree with the declared fields of its components; references into the tree follow to the copy.
Node& Clone(const Node& original, Node& parent);
template <std::derived_from<Component> T>
T& Clone(const T& original, Node& parent) {
    return Clone(original.GetNode(), parent).template Require<T>();
}

// Builds a template outside the scene, where none of its steps run: for tools and for checking content.
std::unique_ptr<Node> LoadDetached(std::string_view path);

}  // namespace velvaro
