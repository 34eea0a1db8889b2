#include "engine/render/WorldDrawable.h"

#include "engine/scene/Stage.h"

namespace velvaro {
namespace {

// Adds the drawables on and below a node, in tree order. A group stands for all that belongs to it, except the group
// whose members are being asked for.
void Collect(const Node& node, const SortingGroup* opened, std::vector<WorldDrawable*>& found) {
    const size_t first = found.size();
    for (const auto& component : node.Components()) {
        auto* drawable = component->IsActiveAndEnabled() ? dynamic_cast<WorldDrawable*>(component.get()) : nullptr;
        if (!drawable || drawable == opened) continue;
        if (dynamic_cast<SortingGroup*>(drawable)) {
            found.resize(first);
            found.push_back(drawable);
            return;
        }
        found.push_back(drawable);
    }
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) Collect(*child, opened, found);
    }
}

void AppendInOrder(const Node& node, const SortingGroup* group, std::vector<WorldDrawable*>& order) {
    std::vector<WorldDrawable*> members;
    Collect(node, group, members);
    std::ranges::stable_sort(members, {}, [group](const WorldDrawable* each) {
        return std::pair(each->Order(), group ? 0 : -each->GetNode().Position().y);
    });
    for (WorldDrawable* member : members) {
        if (const auto* inner = dynamic_cast<SortingGroup*>(member)) {
            AppendInOrder(inner->GetNode(), inner, order);
        } else {
            order.push_back(member);
        }
    }
}

}  // namespace

VELVARO_COMPONENT(SortingGroup);

void WorldDrawable::Describe(ComponentSchema& s) {
    s.Field("order", &WorldDrawable::_order);
}

std::vector<WorldDrawable*> WorldDrawable::DrawingOrder() {
    std::vector<WorldDrawable*> order;
    AppendInOrder(Stage::Current().Root(), nullptr, order);
    return order;
}

}  // namespace velvaro
