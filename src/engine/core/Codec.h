// How values are read from authored content. A record declares its fields once, in a static Describe:
//
//     static void Describe(Schema<Skill>& s) { s.Field("Id", &Skill::Id).Field("Value", &Skill::Value); }
//
// Any other type takes part by specialising Codec.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Yaml.h"

namespace velvaro {

class Node;

// From each object of a tree that is being cloned to its clone.
using CloneMap = std::map<const Object*, Object*>;

// Read(from, value, scope): scope is the node from which names in a template are looked up, else null.
// Remap(value, clones), optional: points the references inside a copied value at the clones.
template <class T>
struct Codec;

template <class T>
void Remap(T& value, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(value, clones); }) Codec<T>::Remap(value, clones);
}

template <class T>
T Yaml::As() const {
    T value{};
    Codec<T>::Read(*this, value, nullptr);
    return value;
}

template <class T>
concept PlainValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Color>;

// A Vec2 is [x, y] or one number for both; a Color is "#rrggbb" or "#rrggbbaa".
template <PlainValue T>
struct Codec<T> {
    static void Read(const Yaml& from, T& value, Node* scope);
};

std::optional<Color> ParseColor(std::string_view text);

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Yaml& from, E& value, Node*) {
        const auto named = EnumFromName<E>(from.Text());
        if (!named) from.Fail("unknown value \"" + from.Text() + "\"");
        value = *named;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Yaml& from, std::optional<T>& value, Node* scope) {
        value.reset();
        if (!from.IsNull()) Codec<T>::Read(from, value.emplace(), scope);
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) velvaro::Remap(*value, clones);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Yaml& from, std::vector<T>& values, Node* scope) {
        values.clear();
        for (const Yaml& item : from.Items()) Codec<T>::Read(item, values.emplace_back(), scope);
    }
    static void Remap(std::vector<T>& values, const CloneMap& clones) {
        for (T& value : values) velvaro::Remap(value, clones);
    }
};

// The fields of a Root, or of a class derived from it.
template <class Root>
class FieldList {
public:
    template <class Owner, class T>
    void Add(std::string_view name, T Owner::* member) {
        _fields.push_back({
            name,
            [member](const Yaml& from, Root& to, Node* scope) {
                Codec<T>::Read(from, static_cast<Owner&>(to).*member, scope);
            },
            [member](const Root& from, Root& to, const CloneMap& clones) {
                Remap(static_cast<Owner&>(to).*member = static_cast<const Owner&>(from).*member, clones);
            },
        });
    }

    void Read(const Yaml& from, Root& to, Node* scope) const {
        for (const Yaml& entry : from.Entries()) {
            auto field = _fields.begin();
            while (field != _fields.end() && field->name != entry.Key()) ++field;
            if (field == _fields.end()) entry.Fail("unknown field \"" + entry.Key() + "\"");
            field->read(entry, to, scope);
        }
    }

    void Copy(const Root& from, Root& to, const CloneMap& clones) const {
        for (const Entry& field : _fields) field.copy(from, to, clones);
    }

private:
    struct Entry {
        std::string_view name;
        std::function<void(const Yaml&, Root&, Node*)> read;
        std::function<void(const Root&, Root&, const CloneMap&)> copy;
    };

    std::vector<Entry> _fields;
};

template <class Record>
class Schema : public FieldList<Record> {
public:
    template <class Owner, class T>
    Schema& Field(std::string_view name, T Owner::* member) {
        this->Add(name, member);
        return *this;
    }
};

template <class Record>
    requires requires(Schema<Record>& schema) { Record::Describe(schema); }
struct Codec<Record> {
    static void Read(const Yaml& from, Record& value, Node* scope) { Fields().Read(from, value, scope); }
    static void Remap(Record& value, const CloneMap& clones) { Fields().Copy(value, value, clones); }

private:
    static const Schema<Record>& Fields() {
        static const auto kSchema = [] {
            Schema<Record> schema;
            Record::Describe(schema);
            return schema;
        }();
        return kSchema;
    }
};

}  // namespace velvaro
