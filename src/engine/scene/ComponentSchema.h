// A component's one declaration of its fields and handlers, which serves loading, cloning and the content check.
#pragma once

#include <typeinfo>

#include "engine/async/Task.h"
#include "engine/core/Codec.h"
#include "engine/scene/Node.h"

namespace velvaro {

// A field through which a template names a handler to call: "Component.Handler", "Handler" or "Handler(argument)".
class Callback {
public:
    explicit operator bool() const { return _target.Get() != nullptr; }
    // Does nothing when none is named or its component is gone.
    void operator()() const;

private:
    friend struct Codec<Callback>;

    Ref<Component> _target;
    std::function<void(Component&)> _call;
};

class ComponentSchema : public FieldList<Component> {
public:
    // Binds the argument written in the template, if the handler takes one.
    using Binder = std::function<std::function<void(Component&)>(const Yaml& argument)>;

    // Any type with a Codec, Ref<Node> and Ref<AComponent> among them.
    template <class Owner, class T>
    ComponentSchema& Field(std::string_view name, T Owner::* member) {
        Add(name, member);
        return *this;
    }

    // A handler that returns a Task is run with its component as the owner.
    template <class Owner, class Result, class... Argument>
    ComponentSchema& Handler(std::string_view name, Result (Owner::*method)(Argument...)) {
        _handlers[name] = [method]([[maybe_unused]] const Yaml& argument) {
            return [method, ... value = argument.As<std::decay_t<Argument>>()](Component& component) {
                auto& owner = static_cast<Owner&>(component);
                if constexpr (std::is_same_v<Result, Task<>>) {
                    owner.Run((owner.*method)(value...));
                } else {
                    (owner.*method)(value...);
                }
            };
        };
        return *this;
    }

    const Binder* FindHandler(std::string_view name) const;

private:
    std::map<std::string_view, Binder> _handlers;
};

// A kind of component that templates can name.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, const std::type_info& type, Factory make, void (*describe)(ComponentSchema&));

    // Null for a kind that is not registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    static std::string_view NameOf(const std::type_info& type);

    std::string_view Name() const { return _name; }
    std::unique_ptr<Component> Make() const;
    const ComponentSchema& Fields() const;

private:
    std::string_view _name;
    Factory _make;
    void (*_describe)(ComponentSchema&);
    mutable std::optional<ComponentSchema> _schema;
};

#define VELVARO_COMPONENT(Type)                                                                                  \
    static const ::velvaro::ComponentType k##Type##Registration(                                                 \
        #Type, typeid(Type), []() -> std::unique_ptr<::velvaro::Component> { return std::make_unique<Type>(); }, \
        &Type::Describe)

// The node that a template names, looked for from scope outwards. Fails when there is none.
Node& ResolveNode(const Yaml& name, Node* scope);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Yaml& from, Ref<T>& value, Node* scope) {
        if (from.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            value = &ResolveNode(from, scope);
        } else if (!(value = ResolveNode(from, scope).template Get<T>())) {
            from.Fail("\"" + from.Text() + "\" has no " + std::string(ComponentType::NameOf(typeid(T))));
        }
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (const auto clone = clones.find(value.Get()); clone != clones.end()) value = static_cast<T*>(clone->second);
    }
};

template <>
struct Codec<Callback> {
    static void Read(const Yaml& from, Callback& value, Node* scope);
    static void Remap(Callback& value, const CloneMap& clones);
};

}  // namespace velvaro
