#include "engine/render/SpritePack.h"

#include <map>
#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Run.h"

namespace velvaro {

// A texture that packs take rooms in, on shelves from the top down. A room that a pack leaves goes to the next that
// fits in it, and so does one whose pack has not been drawn for kIdleSeconds, before another page is made. The
// renderer is given each pack's pixels when it first draws the page, or else when it next draws it after the pack came.
class PackPage final : public Texture {
public:
    // Of a shared page: all figures on a screen fit in one, so that figures drawn in turn are one draw call. Five of a
    // cat's packs lie side by side, and some seven rows of them.
    static constexpr int kWidth = 4160, kHeight = 8192;
    static constexpr double kIdleSeconds = 2;

    // Gives the pack a room: in a page of its own at full detail, and otherwise in a page shared with others.
    static void Admit(const SpritePack& pack) {
        std::vector<std::weak_ptr<PackPage>>& shared = ForTheRun<Shared>().pages;
        std::erase_if(shared, [](const auto& page) { return page.expired(); });
        const bool small = pack._detail == SpritePack::Detail::Small;
        const bool sharing = small && pack._width <= kWidth && pack._height <= kHeight;
        if (sharing) {
            for (const auto& each : shared) {
                if (each.lock()->Place(pack)) return;
            }
        }
        const int finest = small ? Texture::kHalvings : 0;
        const auto page = std::shared_ptr<PackPage>(sharing ? new PackPage(kWidth, kHeight, finest)
                                                            : new PackPage(pack._width, pack._height, finest));
        if (sharing) shared.push_back(page);
        page->_self = page;
        page->Place(pack);
    }

    static void Leave(const SpritePack& pack) {
        const std::shared_ptr<PackPage> page = std::move(pack._page);
        std::erase(page->_arrived, &pack);
        for (Shelf& shelf : page->_shelves) {
            for (Room& room : shelf.rooms) {
                if (room.pack == &pack) room.pack = nullptr;
            }
            while (!shelf.rooms.empty() && !shelf.rooms.back().pack) shelf.rooms.pop_back();
        }
        while (!page->_shelves.empty() && page->_shelves.back().rooms.empty()) page->_shelves.pop_back();
    }

    int FinestLevel() const override { return _finest; }

    void Upload(TextureWriter& writer) const override {
        _arrived.clear();
        for (const Shelf& shelf : _shelves) {
            for (const Room& room : shelf.rooms) {
                if (room.pack) room.pack->CopyTo(writer);
            }
        }
    }

    void UploadChanges(TextureWriter& writer) const override {
        for (const SpritePack* pack : std::exchange(_arrived, {})) pack->CopyTo(writer);
    }

    std::vector<const Texture*> Sources() const override {
        std::vector<const Texture*> sources;
        for (const Shelf& shelf : _shelves) {
            for (const Room& room : shelf.rooms) {
                if (room.pack) room.pack->AddSources(sources);
            }
        }
        return sources;
    }

    std::vector<const Texture*> ChangeSources() const override {
        std::vector<const Texture*> sources;
        for (const SpritePack* pack : _arrived) pack->AddSources(sources);
        return sources;
    }

private:
    // The run's pages for small packs.
    struct Shared {
        std::vector<std::weak_ptr<PackPage>> pages;
    };
    // Along a shelf, free when it has no pack.
    struct Room {
        int left, width;
        const SpritePack* pack;
    };
    struct Shelf {
        int top, height;
        std::vector<Room> rooms;
    };

    PackPage(int width, int height, int finest) : Texture(width, height, Content::Copied), _finest(finest) {}

    bool Place(const SpritePack& pack) {
        const int width = pack._width, height = pack._height;
        const auto take = [&](Room& room, int top) {
            if (room.pack) {
                // It takes another room when it is next drawn.
                std::erase(_arrived, room.pack);
                room.pack->_page = nullptr;
            }
            room.pack = &pack;
            pack._page = _self.lock();
            for (size_t i = 0; i < pack._copies.size(); ++i) {
                Sprite& copy = pack._copies[i].second;
                copy.texture = this;
                copy.region.x = room.left + pack._inRoom[i].x;
                copy.region.y = top + pack._inRoom[i].y;
            }
            _arrived.push_back(&pack);
            return true;
        };
        const auto fits = [&](const Room& room, const Shelf& shelf) {
            return room.width >= width && shelf.height >= height;
        };
        for (Shelf& shelf : _shelves) {
            for (Room& room : shelf.rooms) {
                if (!room.pack && fits(room, shelf)) return take(room, shelf.top);
            }
        }
        const double idle = Clock::Time() - kIdleSeconds;
        for (Shelf& shelf : _shelves) {
            for (Room& room : shelf.rooms) {
                if (room.pack && room.pack->_lastDrawn < idle && fits(room, shelf)) return take(room, shelf.top);
            }
        }
        for (Shelf& shelf : _shelves) {
            const int end = shelf.rooms.empty() ? 0 : shelf.rooms.back().left + shelf.rooms.back().width;
            if (height <= shelf.height && end + width <= Width())
                return take(shelf.rooms.emplace_back(end, width, nullptr), shelf.top);
        }
        // Every shelf is as tall as the tallest pack so far, so that any of those fits on any shelf.
        _tallestPack = std::max(_tallestPack, height);
        const int bottom = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        const int shelfHeight = std::min(_tallestPack, Height() - bottom);
        if (width > Width() || height > shelfHeight) return false;
        Shelf& shelf = _shelves.emplace_back(bottom, shelfHeight);
        return take(shelf.rooms.emplace_back(0, width, nullptr), shelf.top);
    }

    int _finest;
    int _tallestPack = 0;
    std::weak_ptr<PackPage> _self;
    std::vector<Shelf> _shelves;
    // Packs whose pixels the renderer has not been given.
    mutable std::vector<const SpritePack*> _arrived;
};

SpritePack::SpritePack(std::span<const Sprite* const> sprites, Detail detail) : _detail(detail) {
    std::map<const Sprite*, size_t> copyOf;
    int area = 0;
    for (const Sprite* sprite : sprites) {
        if (!sprite || !copyOf.try_emplace(sprite, _copies.size()).second) continue;
        _copies.emplace_back(sprite, *sprite);
        area += Texture::CellSide(sprite->region.width) * Texture::CellSide(sprite->region.height);
        _width = std::max(_width, Texture::CellSide(sprite->region.width));
    }
    _width = std::max(_width, Texture::CellSide(CeilToInt(std::sqrt(area))));
    for (const Sprite* sprite : sprites) _places.push_back(sprite ? &_copies[copyOf.at(sprite)] : nullptr);

    // Shelves, from the tallest sprite down.
    std::vector<size_t> order(_copies.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return _copies[i].first->region.height; });
    _inRoom.resize(_copies.size());
    int x = 0, y = 0;
    for (const size_t i : order) {
        const PixelRect& original = _copies[i].first->region;
        if (x + Texture::CellSide(original.width) > _width) {
            x = 0;
            y = _height;
        }
        _inRoom[i] = {x + Texture::kGutter, y + Texture::kGutter, original.width, original.height};
        x += Texture::CellSide(original.width);
        _height = std::max(_height, y + Texture::CellSide(original.height));
    }
}

SpritePack::~SpritePack() {
    if (_page) PackPage::Leave(*this);
}

const Sprite* SpritePack::Packed(size_t place, const Sprite* original) const {
    const auto* copy = place < _places.size() ? _places[place] : nullptr;
    if (!copy || copy->first != original) return original;
    if (!_page) PackPage::Admit(*this);
    _lastDrawn = Clock::Time();
    return &copy->second;
}

void SpritePack::AddSources(std::vector<const Texture*>& sources) const {
    for (const auto& [original, copy] : _copies) {
        if (std::ranges::find(sources, original->texture) == sources.end()) sources.push_back(original->texture);
    }
}

void SpritePack::CopyTo(TextureWriter& writer) const {
    for (const auto& [original, copy] : _copies) {
        const PixelRect& from = original->region;
        writer.Copy(*original->texture,
                    {from.x - Texture::kGutter, from.y - Texture::kGutter, Texture::CellSide(from.width),
                     Texture::CellSide(from.height)},
                    copy.region.x - Texture::kGutter, copy.region.y - Texture::kGutter);
    }
}

}  // namespace velvaro
