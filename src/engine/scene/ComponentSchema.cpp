/*
 * Registers component kinds by template name and by C++ type, and turns node and handler names
 * from a template into references. A ComponentType enters itself in both maps on construction, and
 * Fields describes its schema on the first call. Codec<Callback>::Read goes through the components
 * around a scope node until a schema knows the handler, then stores that component with a bound
 * call.
 */
#include "engine/scene/ComponentSchema.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace velvaro {
namespace {

struct Registry {
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& Types() {
    // Built on first use, so registrations made during static initialisation find it ready in
    // whatever order they run.
    static Registry registry;
    return registry;
}

const ComponentType* Lookup(const auto& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// The components on the way up from scope, and then all others of its tree.
std::vector<Component*> ByNearness(Node& scope) {
    std::vector<Component*> components;
    std::vector<Node*> queue;
    for (Node* node = &scope; node; node = node->Parent()) {
        for (const auto& component : node->Components()) components.push_back(component.get());
        // Overwritten at each level, so it ends as the topmost node's children, and the walk below
        // covers the whole tree.
        queue = node->Children();
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node* node = queue[i];
        for (const auto& component : node->Components()) components.push_back(component.get());
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return components;
}

}  // namespace

void Callback::operator()() const {
    if (_target) _call(*_target);
}

const ComponentSchema::Binder* ComponentSchema::FindHandler(std::string_view name) const {
    const auto found = _handlers.find(name);
    return found == _handlers.end() ? nullptr : &found->second;
}

ComponentType::ComponentType(std::string_view name, const std::type_info& type, Factory make,
                             void (*describe)(ComponentSchema&))
    : _name(name), _make(make), _describe(describe) {
    // The maps hold this pointer and a view of the name, so both must outlive the lookups. A
    // repeated name replaces the earlier entry.
    Types().byName[name] = this;
    Types().byType[type] = this;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    return Lookup(Types().byName, name);
}

const ComponentType* ComponentType::Of(const Component& component) {
    return Lookup(Types().byType, std::type_index(typeid(component)));
}

std::string_view ComponentType::NameOf(const std::type_info& type) {
    const ComponentType* known = Lookup(Types().byType, std::type_index(type));
    return known ? known->_name : type.name();
}

std::unique_ptr<Component> ComponentType::Make() const {
    return _make();
}

const ComponentSchema& ComponentType::Fields() const {
    // Deferred to the first use. "enabled" goes in ahead of the component's own fields.
    if (!_schema) _describe(_schema.emplace().Field("enabled", &Component::_enabled));
    return *_schema;
}

Node& ResolveNode(const Yaml& name, Node* scope) {
    for (Node* node = scope; node; node = node->Parent()) {
        if (name.Text() == ".") return *node;
        // Nodes below win over the node's own name, and a nearer level wins over one further out.
        // The own name is compared with the whole text, so "A/B" can match through Search alone.
        if (Node* found = node->Search(name.Text())) return *found;
        if (node->Name() == name.Text()) return *node;
    }
    name.Fail(fmt::format("no node \"{}\"", name.Text()));
}

void Codec<Callback>::Read(const Yaml& from, Callback& value, Node* scope) {
    value = {};
    std::string_view name = from.Text();
    if (name.empty()) return;

    Yaml argument = from;
    if (const size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
        // "Door.Open(2.5)" has its parenthesis at 9 and a size of 14, so three characters from 10
        // on give "2.5". Cutting this off first keeps the dot in 2.5 away from the type name
        // split.
        argument.SetText(std::string(name.substr(open + 1, name.size() - open - 2)));
        name = name.substr(0, open);
    }
    std::string_view typeName;
    if (const size_t dot = name.find('.'); dot != name.npos) {
        typeName = name.substr(0, dot);
        name.remove_prefix(dot + 1);
    }
    for (Component* component : ByNearness(*scope)) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!typeName.empty() && type->Name() != typeName) continue;
        if (const auto* bind = type->Fields().FindHandler(name)) {
            value._target = component;
            // The argument is converted here, while the template loads, and not at each call.
            value._call = (*bind)(argument);
            return;
        }
    }
    from.Fail(fmt::format("no handler \"{}\"", from.Text()));
}

void Codec<Callback>::Remap(Callback& value, const CloneMap& clones) {
    // _call receives its component as a parameter, so a copied callback needs a new target and
    // nothing else.
    velvaro::Remap(value._target, clones);
}

}  // namespace velvaro
