// Copies of some sprites gathered in one place, so that a figure made of them is one draw call. Packs of figures that
// are drawn small share pages, so that figures drawn in turn are one draw call too, and keep only their smallest
// halving. Such a pack takes its room when it is first drawn, and may lose it to another once it has not been drawn for
// a while. No pixel is copied until the page is drawn.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace velvaro {

class PackPage;

class SpritePack final {
public:
    enum class Detail {
        Full,
        // Drawn with no more than a quarter of the full picture's pixels across, and so from its last halving.
        Small,
    };

    // Nulls and repeats are skipped.
    explicit SpritePack(std::span<const Sprite* const> sprites, Detail detail = Detail::Full);
    SpritePack(const SpritePack&) = delete;
    SpritePack& operator=(const SpritePack&) = delete;
    ~SpritePack();

    // The copy of the sprite when that is what stood at this place in the list that made the pack, and otherwise the
    // sprite itself. A copy is to be drawn at once: it lasts as long as the pack, but where it lies may change.
    const Sprite* Packed(size_t place, const Sprite* original) const;
    Detail GetDetail() const { return _detail; }

private:
    friend class PackPage;

    void CopyTo(TextureWriter& writer) const;
    void AddSources(std::vector<const Texture*>& sources) const;

    // Each original with its copy, and the copy for each place in the list.
    mutable std::vector<std::pair<const Sprite*, Sprite>> _copies;
    std::vector<const std::pair<const Sprite*, Sprite>*> _places;
    Detail _detail;
    // What the copies take, and where they lie in it.
    int _width = 0, _height = 0;
    std::vector<PixelRect> _inRoom;
    mutable std::shared_ptr<PackPage> _page;
    mutable double _lastDrawn = 0;
};

}  // namespace velvaro
