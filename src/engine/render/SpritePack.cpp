#include "engine/render/SpritePack.h"

#include <map>

namespace velvaro {

SpritePack::SpritePack(std::span<const Sprite* const> sprites) : Texture(kGutter, kGutter, Content::Copied) {
    std::map<const Sprite*, size_t> copyOf;
    int area = 0;
    for (const Sprite* sprite : sprites) {
        if (!sprite || !copyOf.try_emplace(sprite, _copies.size()).second) continue;
        _copies.emplace_back(sprite, *sprite);
        area += CellSide(sprite->region.width) * CellSide(sprite->region.height);
        _width = std::max(_width, CellSide(sprite->region.width));
    }
    _width = std::max(_width, CellSide(CeilToInt(std::sqrt(area))));
    for (const Sprite* sprite : sprites) _places.push_back(sprite ? &_copies[copyOf.at(sprite)] : nullptr);
    std::vector<Sprite*> copies;
    for (auto& [original, copy] : _copies) copies.push_back(&copy);

    // Shelves, from the tallest sprite down.
    std::ranges::stable_sort(copies, std::greater{}, [](const Sprite* copy) { return copy->region.height; });
    int x = 0, y = 0;
    for (Sprite* copy : copies) {
        if (x + CellSide(copy->region.width) > _width) {
            x = 0;
            y = _height;
        }
        copy->texture = this;
        copy->region.x = x + kGutter;
        copy->region.y = y + kGutter;
        x += CellSide(copy->region.width);
        _height = std::max(_height, y + CellSide(copy->region.height));
    }
}

const Sprite* SpritePack::Packed(size_t place, const Sprite* original) const {
    const auto* copy = place < _places.size() ? _places[place] : nullptr;
    return copy && copy->first == original ? &copy->second : original;
}

std::vector<const Texture*> SpritePack::Sources() const {
    std::vector<const Texture*> sources;
    for (const auto& [original, copy] : _copies) {
        if (std::ranges::find(sources, original->texture) == sources.end()) sources.push_back(original->texture);
    }
    return sources;
}

void SpritePack::Upload(TextureWriter& writer) const {
    for (const auto& [original, copy] : _copies) {
        const PixelRect& from = original->region;
        writer.Copy(*original->texture,
                    {from.x - kGutter, from.y - kGutter, CellSide(from.width), CellSide(from.height)},
                    copy.region.x - kGutter, copy.region.y - kGutter);
    }
}

}  // namespace velvaro
