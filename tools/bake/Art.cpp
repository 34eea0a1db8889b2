/*
 * Turns a folder tree of SVG sheets into stand-alone drawings, each with its own SVG text and
 * sprite measures. Drawings gathers shared files and palettes from the root down to the atlas
 * folder, then goes through the symbols of each sheet. Combinations works out the sets of values a
 * symbol is drawn with, and MakeDrawing fills them into its attributes and checks these.
 * Scope::Document fills in the markup and pulls in the parts it refers to. Bad content throws a
 * ContentError, which Drawings prefixes with the place of the symbol at fault.
 */
#include "Art.h"

#include <set>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/core/Yaml.h"

namespace velvaro::bake {
namespace {

namespace fs = std::filesystem;

// What each placeholder stands for: "theme" and "theme.wood".
using Values = std::map<std::string, std::string>;

// A leading underscore marks a file that only lends its parts to others and yields no drawings.
bool IsSheet(const fs::path& file) {
    return file.extension() == ".svg" && !file.filename().string().starts_with('_');
}

std::set<fs::path> SvgFilesIn(const fs::path& folder) {
    // Directory iteration has no fixed order. The sorted set makes the order of the drawings, and
    // which of two equal ids wins, the same on every run.
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    return files;
}

std::vector<std::string> Words(const std::string& text) {
    // Commas count as spaces, so "0,0 32 32" gives four words. Blank text gives none.
    std::istringstream stream(Replace(text, ",", " "));
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string Get(const Attributes& attributes, const std::string& name) {
    // A missing attribute and an empty one look the same to the callers.
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

// A value that is named after another palette chooses an entry of that too, or spells one out.
void Choose(const Yaml& palettes, const std::string& name, const Yaml& entry, Values& values) {
    // Must be set before the loop: palettes that name each other would otherwise call Choose
    // without end, since the check below looks for this key.
    values[name] = entry.Key();
    // Starts from the palette's defaults and lays the entry over them. An entry without content
    // simply has the defaults.
    Yaml whole = palettes[name]["defaults"];
    if (!entry.IsNull()) whole.Merge(entry);
    for (const Yaml& value : whole.Entries()) {
        // If the entry oak of theme has "metal: gold", this stores theme.metal as gold. Should a
        // palette metal exist, the steps below also choose its entry gold, which sets metal and
        // the metal.* values.
        if (!value.IsMap()) values[name + "." + value.Key()] = value.Text();
        const Yaml* other = palettes.Find(value.Key());
        // A palette that is already chosen keeps its entry, so an earlier choice is not overruled
        // by a mere reference.
        if (!other || values.contains(value.Key())) continue;
        // A map is itself the entry, spelled out in place. A plain text must be the name of one in
        // the other palette.
        const Yaml* chosen = value.IsMap() ? &value : other->Find(value.Text());
        if (!chosen) value.Fail(fmt::format("the palette {} has no entry \"{}\"", value.Key(), value.Text()));
        Choose(palettes, value.Key(), *chosen, values);
    }
}

std::vector<Values> Combinations(const Yaml& palettes, const std::string& names) {
    // Begins with one empty set, so a symbol that asks for no palette is still drawn once.
    std::vector<Values> all(1);
    for (const std::string& name : Words(names)) {
        const Yaml* palette = palettes.Find(name);
        if (!palette) throw ContentError(fmt::format("there is no palette \"{}\"", name));
        std::vector<Values> longer;
        // Multiplies the sets found so far by the entries of this palette: two themes and three
        // sizes give six, with the first name changing slowest.
        for (const Values& start : all) {
            for (const Yaml& entry : palette->Entries()) {
                // "defaults" sits among the entries but is only the base for the others.
                if (entry.Key() != "defaults") Choose(palettes, name, entry, longer.emplace_back(start));
            }
        }
        all = std::move(longer);
    }
    return all;
}

// Leaves alone what it has no value for.
std::string Substitute(std::string text, const Values& values) {
    for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
        // For "{theme.wood}" the length is 11, the name the 10 characters inside, and 12 are
        // replaced. Style rules such as "{fill:red}" pass through because no value has that name.
        const size_t length = text.find('}', open) - open;
        if (const auto value = values.find(text.substr(open + 1, length - 1)); value != values.end())
            text.replace(open, length + 1, value->second);
    }
    return text;
}

void RefusePlaceholders(const std::string& text) {
    for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
        // Tells a placeholder from a style rule by what comes first after the brace.
        // "{theme.wood}" reaches its closing brace and is refused, while "{fill:red}" meets a
        // colon first and is left alone.
        const size_t end = text.find_first_of("}:\"<", open);
        if (end != text.npos && text[end] == '}')
            throw ContentError(fmt::format("{} has no value", text.substr(open, end - open + 1)));
    }
}

// Each text that follows the opening, up to a quote or bracket.
std::vector<std::string> Following(const std::string& text, std::string_view opening) {
    std::vector<std::string> found;
    for (size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
        at += opening.size();
        // With the opening "url(#" the text "url(#wood)" gives "wood". Without a closing character
        // the rest of the text is taken.
        found.push_back(text.substr(at, text.find_first_of("\")", at) - at));
    }
    return found;
}

// A sheet with all that serves it.
class Scope {
public:
    // Later files win.
    void Add(const SvgFile& file) {
        // Styles pile up in the order the files are added, whereas a part with a known id replaces
        // the earlier one. Only pointers to the parts are kept, so the files must outlive the
        // scope.
        _styles += file.styles;
        for (const auto& [id, text] : file.parts) (Contains(id, "{") ? _patterns : _parts)[id] = &text;
    }

    std::string Document(const std::string& symbol, const std::string& viewBox, const Values& values) const {
        std::string body = Substitute(symbol, values);
        // A symbol is not drawn by itself, so it becomes a group. This relies on the text starting
        // with "<symbol"; a closing tag is changed if there is one.
        body.replace(0, std::string_view("<symbol").size(), "<g");
        if (body.ends_with("</symbol>")) body.replace(body.rfind('<'), body.npos, "</g>");

        std::string defs = Substitute(_styles, values);
        std::set<std::string> defined;
        // Works through a list of texts not yet read, starting with the styles and the body. Each
        // text first adds the ids it defines and then fetches the parts it refers to, which join
        // the list because they may refer to more.
        for (std::vector<std::string> unread{defs + body}; !unread.empty();) {
            // Moved out first, since adding to the list below may move its contents in memory
            // while this text is still being read.
            const std::string text = std::move(unread.back());
            unread.pop_back();
            RefusePlaceholders(text);
            for (std::string& id : Following(text, " id=\"")) defined.insert(std::move(id));
            for (const std::string_view opening : {"href=\"#", "url(#"}) {
                for (const std::string& id : Following(text, opening)) {
                    // An id is fetched the first time it is seen, so a part used twice goes in
                    // once and parts that refer to each other come to an end.
                    if (defined.insert(id).second) defs += unread.emplace_back(Substitute(Part(id, values), values));
                }
            }
        }
        // With preserveAspectRatio off the picture stretches to its target, which matters when
        // data-size has other proportions than the viewBox.
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{}" )"
            R"(preserveAspectRatio="none">{}<defs>{}</defs></svg>)",
            viewBox, body, defs);
    }

private:
    const std::string& Part(const std::string& id, const Values& values) const {
        // An exact id goes before a pattern. A pattern such as "grain-{theme}" answers to
        // "grain-oak" when theme is oak, and its text is then filled with the same values.
        if (const auto part = _parts.find(id); part != _parts.end()) return *part->second;
        for (const auto& [pattern, text] : _patterns) {
            if (Substitute(pattern, values) == id) return *text;
        }
        throw ContentError(fmt::format("#{} is not defined", id));
    }

    std::string _styles;
    // Points at texts owned by the files, which keeps the copy made for each sheet small.
    std::map<std::string, const std::string*> _parts;
    // Parts whose id holds a placeholder.
    std::map<std::string, const std::string*> _patterns;
};

template <size_t N>
std::optional<std::array<float, N>> Numbers(const Attributes& attributes, const std::string& name) {
    const auto words = Words(Get(attributes, name));
    // Absent means that the caller may use its default. An attribute that is there but malformed
    // is an error instead.
    if (words.empty()) return std::nullopt;
    std::array<float, N> numbers;
    for (size_t i = 0; i < N; ++i) {
        // A wrong count gives no number in the first round already, so the throw comes before
        // words[i] could reach past the end.
        const auto number = words.size() == N ? ParseFloat(words[i]) : std::nullopt;
        if (!number) throw ContentError(fmt::format("{} needs {} number{}", name, N, N == 1 ? "" : "s"));
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<Vec2> Point(const Attributes& attributes, const std::string& name) {
    const auto numbers = Numbers<2>(attributes, name);
    return numbers ? std::optional(Vec2{(*numbers)[0], (*numbers)[1]}) : std::nullopt;
}

Drawing MakeDrawing(const SvgFile::Symbol& symbol, const Scope& scope, const Values& values) {
    static const std::set<std::string> kKnown{"data-size",   "data-ppu",  "data-pivot", "data-origin",
                                              "data-border", "data-bake", "data-each",  "data-include"};
    // A copy, because the same symbol is used again with the next set of values.
    Attributes attributes = symbol.attributes;
    for (auto& [name, value] : attributes) {
        // Refuses a misspelt name, which would otherwise be ignored and leave the default in force
        // unnoticed.
        if (name.starts_with("data-") && !kKnown.contains(name)) throw ContentError("unknown attribute " + name);
        value = Substitute(value, values);
    }
    const auto box = Numbers<4>(attributes, "viewBox");
    if (!box || attributes["id"].empty()) throw ContentError("a symbol needs an id and a viewBox");

    // The last two numbers of the viewBox are its width and height, and the first two its corner.
    Drawing drawing{.name = attributes["id"], .extent = {(*box)[2], (*box)[3]}};
    drawing.svg = scope.Document(symbol.text, attributes["viewBox"], values);
    drawing.bake = Numbers<1>(attributes, "data-bake").value_or(std::array{2.f})[0];
    drawing.size = Point(attributes, "data-size").value_or(drawing.extent);
    drawing.pixelsPerUnit = Numbers<1>(attributes, "data-ppu").value_or(std::array{100.f})[0];
    drawing.border = Numbers<4>(attributes, "data-border").value_or(drawing.border);
    drawing.pivot = Point(attributes, "data-pivot").value_or(Vec2(.5f));
    // Given in viewBox coordinates, where y grows downwards, while the pivot is a share counted
    // from the bottom. For the viewBox "0 0 64 32" the origin "16 32" becomes the pivot .25, 0. It
    // overrides data-pivot.
    if (const auto origin = Point(attributes, "data-origin")) {
        const Vec2 fromTopLeft = (*origin - Vec2{(*box)[0], (*box)[1]}) / drawing.extent;
        drawing.pivot = {fromTopLeft.x, 1 - fromTopLeft.y};
    }
    if (std::min({drawing.extent.x, drawing.extent.y, drawing.size.x, drawing.size.y, drawing.bake,
                  drawing.pixelsPerUnit}) <= 0)
        throw ContentError("sizes must be above zero");
    // The four numbers run left, bottom, right, top. They are measured against data-size, not the
    // viewBox, and may fill it exactly but not exceed it.
    const auto [left, bottom, right, top] = drawing.border;
    if (left + right > drawing.size.x || bottom + top > drawing.size.y)
        throw ContentError("the border is larger than the sprite");
    return drawing;
}

}  // namespace

std::vector<std::string> Art::Atlases() const {
    std::set<std::string> atlases;
    for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
        // A folder counts as an atlas once it holds a sheet; one with nothing but underscore files
        // does not. Sheets directly in the root give the name ".".
        if (IsSheet(entry.path())) atlases.insert(entry.path().parent_path().lexically_relative(_folder));
    }
    return {atlases.begin(), atlases.end()};
}

std::vector<Drawing> Art::Drawings(const std::string& atlas) {
    Scope shared;
    Yaml palettes;
    fs::path folder = _folder;
    // The leading dot makes the walk begin at the root. "ui/icons" visits the root, then ui, then
    // ui/icons, so files and palettes of deeper folders come later and win. Afterwards folder is
    // the atlas folder itself.
    for (const fs::path& step : fs::path(".") / atlas) {
        folder = (folder / step).lexically_normal();
        for (const fs::path& file : SvgFilesIn(folder)) {
            if (!IsSheet(file)) shared.Add(File(file));
        }
        if (const fs::path file = folder / "_palettes.yaml"; fs::exists(file))
            palettes.Merge(Yaml::Parse(ReadFile(file), file));
    }

    std::vector<Drawing> drawings;
    std::map<std::string, std::string> sources;
    for (const fs::path& path : SvgFilesIn(folder)) {
        if (!IsSheet(path)) continue;
        const SvgFile& sheet = File(path);
        // Each sheet gets its own copy, so what it includes or defines stays hidden from the next
        // one.
        Scope scope = shared;
        for (const std::string& included : Words(Get(sheet.rootAttributes, "data-include"))) {
            // The path counts from the root folder, not from the sheet's.
            if (!fs::exists(_folder / included))
                throw ContentError(fmt::format("{}: there is no {} to include", path.string(), included));
            scope.Add(File(_folder / included));
        }
        // Added last, so the sheet's own parts win over shared and included ones.
        scope.Add(sheet);

        for (const SvgFile::Symbol& symbol : sheet.symbols) {
            const std::string source =
                fmt::format("{}:{}: {}", path.string(), symbol.line, Get(symbol.attributes, "id"));
            try {
                for (const Values& values : Combinations(palettes, Get(symbol.attributes, "data-each"))) {
                    Drawing& drawing = drawings.emplace_back(MakeDrawing(symbol, scope, values));
                    drawing.source = source;
                    // emplace keeps the first owner of a name, which the message then gives. A
                    // symbol can collide with itself: with data-each but no placeholder in its id,
                    // its second combination has the same name as the first.
                    if (const auto [other, isNew] = sources.emplace(drawing.name, source); !isNew)
                        throw ContentError(fmt::format("{} is also made by {}", drawing.name, other->second));
                }
            } catch (const ContentError& error) {
                throw ContentError(source + ": " + error.what());
            }
        }
    }
    return drawings;
}

const SvgFile& Art::File(const fs::path& path) {
    // Parses a file the first time it is asked for and returns the stored one after that. Scopes
    // point into these objects, so they must stay in place as more are added.
    return _files.try_emplace(path, path).first->second;
}

}  // namespace velvaro::bake
