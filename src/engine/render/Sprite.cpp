/*
 * Reads the baked atlas lists into a library kept for the run, and answers every lookup from it.
 * Each list is parsed front to back into pages and the sprites on them; once all are read, the
 * sprites are indexed by name. Lookups hand out pointers into the library, so its containers must
 * not change after it is built.
 */
#include "engine/render/Sprite.h"

#include <charconv>
#include <deque>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/render/AtlasPage.h"

namespace velvaro {
namespace {

constexpr auto kFolder = "Atlases";
constexpr auto kEnding = ".atlas";

// What a renderer may sample of a sprite whose pixels are clear outside the given ones, in fractions from the lower
// left. Filtering the halvings reaches further than a pixel, so the part reaches to whole cells of the last halving
// around them, and one more.
Rect VisiblePart(const PixelRect& visible, const PixelRect& region) {
    if (visible.width <= 0 || visible.height <= 0) return {};
    // With a gutter of 8, say, pixels 30 to 40 of a region 100 wide reach from 14 to 56, which
    // whole cells widen to 8 to 56. The clamps keep the part inside the region.
    constexpr int kReach = 2 * Texture::kGutter;
    const auto cells = [](int pixels, float (*round)(float)) {
        return static_cast<int>(round(static_cast<float>(pixels) / Texture::kGutter)) * Texture::kGutter;
    };
    const int left = std::max(cells(visible.x - kReach, std::floor), 0),
              right = std::min(cells(visible.x + visible.width + kReach, std::ceil), region.width),
              top = std::max(cells(visible.y - kReach, std::floor), 0),
              bottom = std::min(cells(visible.y + visible.height + kReach, std::ceil), region.height);
    const Vec2 size{region.width, region.height};
    // Pixel rows count from the top but fractions from the bottom, so the two heights swap: rows 8
    // to 56 of 100 become .44 to .92.
    return {Vec2(left, region.height - bottom) / size, Vec2(right, region.height - top) / size};
}

// Reads the list that velvaro-bake writes for an atlas: its name, then a line for each page and each sprite on it.
class ListReader {
public:
    explicit ListReader(const std::string& path) : _file(path + kEnding), _text(Resources::ReadText(path, kEnding)) {}

    bool AtEnd() const { return _at == _text.size(); }
    // Returns the text before the end character and steps past it. The view points into the
    // reader's own text, so whatever outlives the reader must be copied. A missing end character
    // counts as damage, so even the last line needs its newline.
    std::string_view Until(char end) {
        const size_t stop = _text.find(end, _at);
        if (stop == _text.npos) Fail();
        const size_t start = std::exchange(_at, stop + 1);
        return {_text.data() + start, stop - start};
    }
    // The comma fold runs from left to right, so the arguments must stand in the order of the
    // file.
    void Read(auto&... numbers) { (ReadOne(numbers), ...); }
    [[noreturn]] void Fail() const { throw ContentError(_file + ": damaged"); }

private:
    void ReadOne(auto& number) {
        const std::string_view word = Until(' ');
        if (std::from_chars(word.begin(), word.end(), number).ec != std::errc{}) Fail();
    }

    std::string _file;
    std::string _text;
    size_t _at = 0;
};

struct Library {
    Library() {
        for (const std::string& path : Resources::List(kFolder, kEnding)) Log::Guard([&] { Read(ListReader(path)); });
        // Waits until all lists are read, because a vector of sprites that still grows would move
        // them and leave these pointers dangling. The map yields atlases in order of name, which
        // also orders sprites that share a name.
        for (const auto& [name, sprites] : atlases) {
            for (const Sprite& sprite : sprites) byName[sprite.name].push_back(&sprite);
        }
    }

    void Read(ListReader list) {
        const std::string atlas(list.Until('\n'));
        const AtlasPage* page = nullptr;
        while (!list.AtEnd()) {
            // A page line applies to all sprite lines after it, up to the next page line.
            if (list.Until(' ') == "page") {
                int width = 0, height = 0;
                list.Read(width, height);
                if (width <= 0 || height <= 0) list.Fail();
                page = &pages.emplace_back(width, height, fmt::format("{}/{}", kFolder, list.Until('\n')));
                continue;
            }
            // A sprite line before the first page would have no texture to point to.
            if (!page) list.Fail();
            Sprite sprite{.atlas = atlas, .texture = page};
            PixelRect visible;
            list.Read(sprite.region.x, sprite.region.y, visible.x, visible.y, visible.width, visible.height);
            list.Read(sprite.region.width, sprite.region.height);
            sprite.visible = VisiblePart(visible, sprite.region);
            list.Read(sprite.size.x, sprite.size.y, sprite.pivot.x, sprite.pivot.y, sprite.pixelsPerUnit);
            list.Read(sprite.border.left, sprite.border.bottom, sprite.border.right, sprite.border.top);
            // Read up to the newline, not a space, so a name may contain spaces.
            sprite.name = list.Until('\n');
            atlases[atlas].push_back(std::move(sprite));
        }
    }

    std::span<const Sprite* const> Named(std::string_view name) const {
        const auto found = byName.find(name);
        if (found == byName.end()) return {};
        return found->second;
    }

    // A deque leaves its elements in place as it grows, so the sprites' texture pointers stay good
    // while further pages are added.
    std::deque<AtlasPage> pages;
    std::map<std::string, std::vector<Sprite>, std::less<>> atlases;
    // The keys view the names inside the sprites in atlases, and hold only while those stay put.
    std::unordered_map<std::string_view, std::vector<const Sprite*>> byName;
};

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    // Splits at the last slash, so "ui/menu/play" looks for "play" in the atlas "ui/menu". Without
    // a slash, a name found in several atlases gives the one whose atlas sorts first.
    if (const size_t slash = name.rfind('/'); slash != name.npos)
        return Find(name.substr(0, slash), name.substr(slash + 1));
    const auto named = ForTheRun<Library>().Named(name);
    return named.empty() ? nullptr : named.front();
}

const Sprite* Sprite::Find(std::string_view atlas, std::string_view name) {
    const auto named = ForTheRun<Library>().Named(name);
    const auto found = std::ranges::find(named, atlas, &Sprite::atlas);
    return found == named.end() ? nullptr : *found;
}

const Sprite& Sprite::Require(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    return *sprite;
}

std::vector<const Sprite*> Sprite::AllIn(std::string_view atlas) {
    std::vector<const Sprite*> all;
    const auto& atlases = ForTheRun<Library>().atlases;
    if (const auto found = atlases.find(atlas); found != atlases.end()) {
        for (const Sprite& sprite : found->second) all.push_back(&sprite);
    }
    return all;
}

// The result is not in the library, so no lookup finds it. It keeps the default centred pivot and
// counts as visible all over.
Sprite Sprite::Of(const Texture& texture) {
    return {.size = {texture.Width(), texture.Height()},
            .texture = &texture,
            .region = {0, 0, texture.Width(), texture.Height()}};
}

// A null in the file means no sprite. Unlike Find, this refuses a bare name that several sprites
// share: "play" in both "menu" and "shop" fails and names the two choices.
void Codec<const Sprite*>::Read(const Yaml& from, const Sprite*& value, Node*) {
    value = nullptr;
    if (from.IsNull()) return;
    const std::string& name = from.Text();
    if (const auto named = ForTheRun<Library>().Named(name); named.size() > 1)
        from.Fail(fmt::format("which sprite: {0}/{2} or {1}/{2}?", named[0]->atlas, named[1]->atlas, name));
    if (!(value = Sprite::Find(name))) from.Fail(fmt::format("there is no sprite \"{}\"", name));
}

}  // namespace velvaro
