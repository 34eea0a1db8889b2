/*
 * Builds node trees from templates and copies existing ones. Both ways work in two passes: the
 * first makes all nodes and components, the second fills in the fields, when whatever they refer
 * to within the tree exists. The tree has no parent meanwhile and is therefore inactive; Plant
 * hands it to its parent, which activates it with its fields in place.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/scene/TemplateSource.h"

namespace velvaro {
namespace {

// Fractions of the parent's rectangle with y pointing up, so the top is 1.
const std::map<std::string_view, Vec2> kNamedAnchors = {
    {"top-left", {0, 1}},    {"top", {.5f, 1}},      {"top-right", {1, 1}},
    {"left", {0, .5f}},      {"center", {.5f, .5f}}, {"right", {1, .5f}},
    {"bottom-left", {0, 0}}, {"bottom", {.5f, 0}},   {"bottom-right", {1, 0}},
};

void ReadRect(const Yaml& rect, Node& node) {
    rect.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "stretch"});
    const Yaml& anchor = rect["anchor"];
    const Yaml& stretch = rect["stretch"];
    if (anchor.IsText()) {
        const auto named = kNamedAnchors.find(anchor.Text());
        if (named == kNamedAnchors.end()) anchor.Fail(fmt::format("unknown anchor \"{}\"", anchor.Text()));
        // A named anchor moves the pivot along: with "top-left" both anchors and the pivot are (0,
        // 1), so pos leads from the parent's corner to the node's same corner. An anchor given as
        // a list leaves the pivot alone.
        node.SetPivot(named->second);
    }
    // Read before "pivot" is applied, so an explicit pivot does not shift the anchors. With
    // neither anchor nor stretch this is the centre for a new node.
    const Vec2 point = anchor.IsList() ? anchor.As<Vec2>() : node.Pivot();
    node.SetAnchors(rect["anchorMin"].Or(stretch.IsNull() ? point : Vec2(0)),
                    rect["anchorMax"].Or(stretch.IsNull() ? point : Vec2(1)));
    node.SetPivot(rect["pivot"].Or(node.Pivot()));
    node.SetAnchoredPosition(rect["pos"].Or(Vec2{}));
    node.SetSizeDelta(rect["size"].Or(Vec2{}));
    if (stretch.IsNull()) return;

    // One number stands for all four sides: 10 in a parent 200 wide gives offsets 10 and -10 and a
    // width of 180.
    const auto insets = stretch.IsList() ? stretch.As<std::vector<float>>() : std::vector(4, stretch.As<float>());
    if (insets.size() != 4) stretch.Fail("expected [left, bottom, right, top]");
    // Replaces the position and size set above, so stretch wins over "pos" and "size".
    node.SetOffsets({insets[0], insets[1]}, {-insets[2], -insets[3]});
}

}  // namespace

// Makes a whole tree first and sets the fields afterwards, as they may refer to any part of it.
class TreeBuilder {
public:
    static std::unique_ptr<Node> Build(const Yaml& source) {
        TreeBuilder builder;
        auto root = std::make_unique<Node>();
        builder.Fill(source, *root);
        for (const auto& [component, type, fields] : builder._loaded) {
            // Names in the fields are looked up from the component's own node outwards.
            type->Fields().Read(*fields, *component, &component->GetNode());
        }
        return root;
    }

    static std::unique_ptr<Node> Copy(const Node& original) {
        TreeBuilder builder;
        auto root = std::make_unique<Node>();
        builder.Mirror(original, *root);
        for (const auto& [from, to] : builder._copied)
            ComponentType::Of(*from)->Fields().Copy(*from, *to, builder._clones);
        return root;
    }

private:
    struct Loaded {
        Component* component;
        const ComponentType* type;
        // Points into the source, which must therefore outlive Build's second pass.
        const Yaml* fields;
    };

    void Fill(const Yaml& source, Node& node) {
        // Read ahead of the entries, so a "position" key overrides the rectangle's "pos" wherever
        // it stands.
        ReadRect(source["rect"], node);
        for (const Yaml& entry : source.Entries()) {
            const std::string& key = entry.Key();
            if (key == "name") {
                node.SetName(entry.Text());
            } else if (key == "active") {
                // Set directly, without UpdateActivity: nothing in a parentless tree is active,
                // and planting it works out the activity.
                node._activeSelf = entry.As<bool>();
            } else if (key == "position") {
                node.SetAnchoredPosition(entry.As<Vec2>());
            } else if (key == "scale") {
                node.SetScale(entry.As<Vec2>());
            } else if (key == "rotation") {
                node.SetRotation(entry.As<float>());
            } else if (const ComponentType* type = ComponentType::Find(key)) {
                // The component is made now and its fields wait in _loaded, as children named in
                // them do not exist yet.
                _loaded.push_back({&node.Attach(type->Make()), type, &entry});
            } else if (key != "rect" && key != "children") {
                // The mask keeps the character in the range isupper accepts, even where char is
                // signed.
                entry.Fail(fmt::format("unknown {} \"{}\"", std::isupper(key[0] & 0x7F) ? "component" : "key", key));
            }
        }
        for (const Yaml& child : source["children"].Items()) Fill(child, node.AddChild({}));
    }

    void Mirror(const Node& original, Node& node) {
        // Nodes and components share one map, since fields can refer to either.
        _clones[&original] = &node;
        node._name = original._name;
        node._activeSelf = original._activeSelf;
        node._placement = original._placement;
        for (const auto& component : original._components) {
            const ComponentType* type = ComponentType::Of(*component);
            if (!type) throw std::logic_error(fmt::format("{} has an unregistered component", original.Path()));
            Component& clone = node.Attach(type->Make());
            _clones[component.get()] = &clone;
            _copied.emplace_back(component.get(), &clone);
        }
        for (const Node* child : original._children) {
            // Children due for destruction are not copied.
            if (!child->_doomed) Mirror(*child, node.AddChild({}));
        }
    }

    std::vector<Loaded> _loaded;
    std::vector<std::pair<const Component*, Component*>> _copied;
    CloneMap _clones;
};

static Node& Plant(std::unique_ptr<Node> tree, Node& parent) {
    Node& node = *tree.release();
    // The parent takes ownership here. The tree keeps its local placement, so its anchors now
    // follow the new parent.
    node.SetParent(parent);
    return node;
}

std::unique_ptr<Node> LoadDetached(std::string_view path) {
    return TreeBuilder::Build(ExpandedTemplate(path));
}

Node& Instantiate(std::string_view path, Node& parent) {
    return Plant(LoadDetached(path), parent);
}

// The template is read at once and built in the next frame, so that the cost of its first use is spread over two.
Task<Ref<Node>> InstantiateAsync(std::string path, Ref<Node> parent) {
    ExpandedTemplate(path);
    co_await NextFrame();
    // The parent may have gone during the wait, so it is held as a Ref and tested again before
    // use.
    if (!parent) throw TaskCancelled();
    co_return &Instantiate(path, *parent);
}

Node& Clone(const Node& original, Node& parent) {
    // The copy is finished before it is planted, so parent may lie within original without the
    // copy containing itself.
    return Plant(TreeBuilder::Copy(original), parent);
}

}  // namespace velvaro
