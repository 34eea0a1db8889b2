/*
 * Builds a tree of values from YAML text and then reads, merges and fills in that tree. Parsing
 * feeds events to a builder, which keeps the unfinished lists and maps on a stack and moves each
 * finished value into the one around it. Values share one file name and carry their own line, so a
 * failure found long after parsing can still point to its source. The readers go through one check
 * of the kind, which lets null pass as empty.
 */
#include "engine/core/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Strings.h"

namespace velvaro {

// Turns the parser's events into a tree, without yaml-cpp's own slower one in between.
class YamlBuilder final : public YAML::EventHandler {
public:
    // The root holds the file name from the start, because Make hands it on to each value.
    explicit YamlBuilder(std::string file) { _root._file = std::make_shared<const std::string>(std::move(file)); }
    Yaml TakeRoot() { return std::move(_root); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Yaml::Kind::Null, mark), anchor); }
    // An alias adds a copy of the anchored tree, whose lines still point to where the anchor was
    // written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(_anchored[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Yaml value = Make(Yaml::Kind::Text, mark);
        value._text = text;
        Add(std::move(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Yaml::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Yaml::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    // A list or map whose end has not come yet. In a map, key holds the key that still waits for
    // its value.
    struct Open {
        Yaml value;
        YAML::anchor_t anchor;
        std::optional<std::string> key;
    };

    Yaml Make(Yaml::Kind kind, const YAML::Mark& mark) const {
        Yaml value;
        value._kind = kind;
        value._file = _root._file;
        // The parser counts lines from 0.
        value._line = mark.line + 1;
        return value;
    }

    void Close() {
        // Taken off the stack first, so that Add finds the parent on top.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Yaml value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchored[anchor] = value;
        if (_open.empty()) {
            _root = std::move(value);
            return;
        }
        auto& [parent, _, key] = _open.back();
        // A map's events alternate between key and value. Without a waiting key this value is one,
        // and must be a single text; a second use of it fails at its own line.
        if (parent.IsMap() && !key) {
            key = value.Text();
            if (parent.Find(*key)) value.Fail(fmt::format("\"{}\" is given twice", *key));
            return;
        }
        // Emptying the key makes the map's next event count as a key again. List items get an
        // empty key.
        value._key = std::exchange(key, std::nullopt).value_or("");
        parent._children.push_back(std::move(value));
    }

    Yaml _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Yaml> _anchored;
};

Yaml Yaml::Parse(const std::string& text, std::string file) {
    YamlBuilder builder(file);
    try {
        std::istringstream stream(text);
        // Reads one document only. A ContentError thrown by the builder is not caught below, since
        // it already names its place.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.TakeRoot();
}

const std::string& Yaml::Text() const {
    Expect(Kind::Text, "a single value");
    return _text;
}

const std::vector<Yaml>& Yaml::Items() const {
    Expect(Kind::List, "a list");
    return _children;
}

const std::vector<Yaml>& Yaml::Entries() const {
    Expect(Kind::Map, "a map");
    return _children;
}

const Yaml* Yaml::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &Yaml::_key);
    return found == _children.end() ? nullptr : &*found;
}

Yaml* Yaml::Find(std::string_view key) {
    return const_cast<Yaml*>(std::as_const(*this).Find(key));
}

const Yaml& Yaml::operator[](std::string_view key) const {
    // Lets lookups be chained: a missing key gives null, in which any further key is missing too.
    // It has no file, so a failure on it shows the bare problem.
    static const Yaml kAbsent;
    const Yaml* found = Find(key);
    return found ? *found : kAbsent;
}

void Yaml::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Yaml& entry : Entries()) {
        if (std::ranges::find(keys, entry._key) == keys.end())
            entry.Fail(fmt::format("unknown key \"{}\"", entry._key));
    }
}

void Yaml::Fail(std::string_view problem) const {
    throw ContentError(_file ? fmt::format("{}:{}: {}", *_file, _line, problem) : std::string(problem));
}

void Yaml::Merge(const Yaml& over) {
    // {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. Lists are replaced
    // whole.
    if (!IsMap() || !over.IsMap()) return Assign(over);
    for (const Yaml& entry : over._children) {
        if (Yaml* mine = Find(entry._key)) {
            mine->Merge(entry);
        } else {
            _children.push_back(entry);
        }
    }
}

void Yaml::Remove(std::string_view key) {
    std::erase_if(_children, [key](const Yaml& entry) { return entry._key == key; });
}

void Yaml::Substitute(const Yaml& vars) {
    // Children go first, so a value put in whole further down is not itself searched for marks.
    for (Yaml& child : _children) child.Substitute(vars);
    if (!Contains(_text, "${") && !Contains(_key, "${")) return;
    for (const Yaml& var : vars.Entries()) {
        const std::string mark = "${" + var._key + "}";
        if (Contains(_key, mark)) _key = Replace(_key, mark, var.Text());
        // "${size}" becomes the list when size is one, but "a ${size}" then fails in Text, as a
        // list cannot stand inside a text.
        if (_text == mark && !var.IsText()) return Assign(var);
        if (Contains(_text, mark)) _text = Replace(_text, mark, var.Text());
    }
}

void Yaml::Expect(Kind kind, std::string_view what) const {
    if (_kind != kind && !IsNull()) Fail(fmt::format("expected {}", what));
}

void Yaml::Assign(const Yaml& value) {
    // The value's own key would overwrite the one under which this node stands in its map, so it
    // is kept aside.
    std::string key = std::move(_key);
    *this = value;
    _key = std::move(key);
}

}  // namespace velvaro
