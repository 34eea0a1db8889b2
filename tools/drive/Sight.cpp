/*
 * Works out what is drawn, which nodes a target could mean and where a tap would land, straight
 * from the current stage, its draw lists and the event system. Labels gathers the visible texts,
 * Candidates combines them with a walk over the active nodes, and TapPoint probes a chosen node
 * with raycasts. Nothing is kept between calls, so nodes and points describe the stage at the
 * moment of the call and should be asked for again after a frame has run.
 */
#include "tools/drive/Sight.h"

#include "dialogue/overlays/BriselClickThrough.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace velvaro::Sight {
namespace {

// Compared with the product of both alphas: an entry at .1 holding a text at .1 comes to .01 and
// is left out.
constexpr float kFaintest = .02f;

// A text without a size still covers its own point.
bool Touches(const Rect& area, const Rect& rect) {
    return area.Overlaps({rect.min - .01f, rect.max + .01f});
}

// A node scaled to zero on an axis has no determinant and shows nothing, yet its point could still
// lie in the column, so it is ruled out first.
bool IsInView(const Node& node) {
    return node.ToWorld().Determinant() != 0 && Touches(Screen::Column(), ScreenRect(node));
}

void AddLabels(const DrawList& list, std::vector<Label>& labels) {
    for (const DrawList::Entry& entry : list.Entries()) {
        const auto* text = dynamic_cast<const Text*>(entry.graphic);
        if (!text || text->GetText().empty() || !entry.drawn || entry.alpha * text->Alpha() < kFaintest) continue;
        Node& node = text->GetNode();
        // The clip test drops texts that are scrolled out of their area though still within the
        // screen. It compares world rectangles, while IsInView compares screen ones.
        if (IsInView(node) && (!entry.clip || Touches(*entry.clip, node.WorldRect())))
            labels.push_back({&node, text->PlainText()});
    }
}

// Uses up the path from its end while climbing. For "A/B" and a B below an X below an A, B is
// removed first, X is passed over, A is removed, and the empty path means a match. The order of
// the names must hold, but nodes may lie between them.
bool Matches(const Node& node, std::vector<std::string> path) {
    if (node.Name() != path.back()) return false;
    path.pop_back();
    for (const Node* above = node.Parent(); above && !path.empty(); above = above->Parent()) {
        if (above->Name() == path.back()) path.pop_back();
    }
    return path.empty();
}

// Parents come before their children, and an inactive node hides its whole subtree, so checking
// ActiveSelf is enough here.
void VisitActive(Node& parent, const std::function<void(Node&, int)>& visit, int depth = 0) {
    for (Node* node : parent.Children()) {
        if (!node->ActiveSelf()) continue;
        visit(*node, depth);
        VisitActive(*node, visit, depth + 1);
    }
}

// A hit above or below the node counts as reaching it. So does a hit elsewhere that ends at the
// same click handler, such as a button's picture lying over its caption.
bool Reaches(Vec2 point, Node& node) {
    Node* hit = EventSystem::Raycast(point);
    // A tutorial's blocker covers everything, and hands on the tap that it asks for.
    if (auto* blocker = hit ? hit->Get<BriselClickThrough>() : nullptr) hit = blocker->ControlAt(point);
    if (!hit) return false;
    if (hit->IsWithin(node) || node.IsWithin(*hit)) return true;
    const Node* handler = EventSystem::HandlerOf(hit, PointerAction::Click);
    return handler && handler == EventSystem::HandlerOf(&node, PointerAction::Click);
}

}  // namespace

std::vector<Label> Labels() {
    std::vector<Label> labels;
    for (WorldDrawable* drawable : WorldDrawable::DrawingOrder()) {
        Node& node = drawable->GetNode();
        if (dynamic_cast<WorldCanvas*>(drawable)) AddLabels(DrawList(node), labels);
        const auto* text = dynamic_cast<WorldText*>(drawable);
        if (text && !text->GetText().empty() && IsInView(node)) labels.push_back({&node, text->GetText()});
    }
    // Overlays lie in front of the world, so they come last to keep the back-to-front order.
    AddLabels(DrawList::OfOverlays(), labels);
    return labels;
}

std::vector<Node*> Candidates(std::string_view target) {
    std::vector<Node*> nodes;
    const std::vector<Label> labels = Labels();
    // Runs backwards so that the frontmost text comes first.
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        if (label->text == target) nodes.push_back(label->node);
    }
    const std::vector<std::string> path = Split(target, '/');
    VisitActive(Stage::Current().Root(), [&](Node& node, int) {
        if (node.Name() == path.back() && Matches(node, path)) nodes.push_back(&node);
    });
    // Partial matches are a last resort: if "Play" is on screen, "Play again" is not offered for
    // it. A node whose text and name both equal the target is listed twice.
    if (!nodes.empty()) return nodes;
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        if (Contains(label->text, target)) nodes.push_back(label->node);
    }
    return nodes;
}

std::vector<Node*> Tappables() {
    std::vector<Node*> nodes;
    VisitActive(Stage::Current().Root(), [&](Node& node, int) {
        // Takes only nodes that handle the click themselves, not children whose click goes to a
        // parent.
        if (EventSystem::HandlerOf(&node, PointerAction::Click) == &node) nodes.push_back(&node);
    });
    return nodes;
}

Vec2 CenterOf(const Node& node) {
    return ScreenRect(node).Center();
}

std::optional<Vec2> TapPoint(Node& node) {
    if (!IsInView(node)) return std::nullopt;
    const Rect rect = ScreenRect(node);
    // The middle first, then points nearer the edges, so a partly covered node can still be
    // tapped. For a node of 100x40 with its corner at 0,0 these are 50,20, then 50,32, 50,8, 20,20
    // and 80,20.
    for (const Vec2 place : {Vec2(.5f), Vec2(.5f, .8f), Vec2(.5f, .2f), Vec2(.2f, .5f), Vec2(.8f, .5f)}) {
        if (const Vec2 point = rect.min + rect.Size() * place; Reaches(point, node)) return point;
    }
    return std::nullopt;
}

std::string Tree() {
    std::string tree;
    VisitActive(Stage::Current().Root(), [&](Node& node, int depth) {
        const Rect rect = ScreenRect(node);
        // The empty string is padded to twice the depth, which makes the indent.
        tree += fmt::format("{:{}}{} at {:.0f},{:.0f}", "", depth * 2, node.Name(), rect.Center().x, rect.Center().y);
        if (!rect.IsEmpty()) tree += fmt::format(" size {:.0f}x{:.0f}", rect.Size().x, rect.Size().y);
        for (const auto& component : node.Components()) {
            if (const ComponentType* type = ComponentType::Of(*component)) tree += fmt::format(" [{}]", type->Name());
        }
        if (const Text* text = node.Get<Text>()) tree += fmt::format(" \"{}\"", text->PlainText());
        tree += '\n';
    });
    return tree;
}

}  // namespace velvaro::Sight
