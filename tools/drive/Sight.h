// What a player could see and reach on the screen as it stands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace velvaro::Sight {

struct Label {
    Node* node;
    std::string text;
};

// The texts that are drawn, from the back to the front.
std::vector<Label> Labels();
// The active nodes that a target could mean, best first: those with exactly that text, those with that name (in
// "A/B", a B somewhere below an A), then those whose text holds it.
std::vector<Node*> Candidates(std::string_view target);
// The active nodes that take a tap, whether within reach or not.
std::vector<Node*> Tappables();
// The middle of a node, in screen pixels.
Vec2 CenterOf(const Node& node);
// A point at which a tap reaches the node; empty when it is covered or out of view.
std::optional<Vec2> TapPoint(Node& node);
// The active nodes with their components and places, a line each.
std::string Tree();

}  // namespace velvaro::Sight
