#include "engine/render/WorldDrawable.h"

#include <ranges>
#include <unordered_map>

#include "engine/core/Run.h"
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

// The members of each group in tree order, found again only once the tree has changed.
struct Members {
    uint64_t treeVersion = 0;
    std::unordered_map<const SortingGroup*, std::vector<WorldDrawable*>> ofGroup;
};

const std::vector<WorldDrawable*>& MembersOf(const Node& node, const SortingGroup* group) {
    Members& members = ForTheRun<Members>();
    if (const uint64_t version = Stage::Current().TreeVersion(); members.treeVersion != version) {
        members.treeVersion = version;
        members.ofGroup.clear();
    }
    const auto [entry, added] = members.ofGroup.try_emplace(group);
    if (added) Collect(node, group, entry->second);
    return entry->second;
}

void AppendInOrder(const Node& node, const SortingGroup* group, std::vector<WorldDrawable*>& order) {
    // Each key is worked out once, rather than at every comparison.
    std::vector<std::pair<std::pair<int, float>, WorldDrawable*>> members;
    for (WorldDrawable* member : MembersOf(node, group)) {
        members.emplace_back(std::pair(member->Order(), group ? 0.f : -member->GetNode().Position().y), member);
    }
    std::ranges::stable_sort(members, {}, &decltype(members)::value_type::first);
    for (WorldDrawable* member : members | std::views::values) {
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
