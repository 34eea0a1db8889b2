// Authored content: a tree of texts, lists and ordered maps in which every value knows its file and line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velvaro {

// Content that is missing or malformed. The message names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Yaml {
public:
    enum class Kind { Null, Text, List, Map };

    static Yaml Parse(const std::string& text, std::string file);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    // These fail on another kind of value, but null reads as an empty one.
    const std::string& Text() const;
    const std::vector<Yaml>& Items() const;
    const std::vector<Yaml>& Entries() const;

    // The key under which this value stands in its map.
    const std::string& Key() const { return _key; }
    const Yaml* Find(std::string_view key) const;
    Yaml* Find(std::string_view key);
    // Null when the key is absent.
    const Yaml& operator[](std::string_view key) const;
    // Fails on a key that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Needs Codec.h.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return IsNull() ? fallback : As<T>();
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    // Maps merge key by key; any other value is replaced.
    void Merge(const Yaml& over);
    void SetText(std::string text) { _text = std::move(text); }
    void Remove(std::string_view key);
    // The items or entries, for changing them.
    std::vector<Yaml>& Children() { return _children; }
    // Replaces each ${name} with that entry of vars. A text that is nothing else takes the entry's whole value.
    void Substitute(const Yaml& vars);

private:
    friend class YamlBuilder;

    void Expect(Kind kind, std::string_view what) const;
    void Assign(const Yaml& value);

    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Yaml> _children;
};

}  // namespace velvaro
