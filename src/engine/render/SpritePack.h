// Copies of some sprites gathered in one texture, so that a figure made of them is one draw call. No pixel is copied
// until one of them is drawn.
#pragma once

#include "engine/render/Sprite.h"

namespace velvaro {

class SpritePack final : public Texture {
public:
    // Nulls and repeats are skipped.
    explicit SpritePack(std::span<const Sprite* const> sprites);

    // The copy of the sprite when that is what stood at this place in the list that made the pack, and otherwise the
    // sprite itself. A copy lasts as long as the pack.
    const Sprite* Packed(size_t place, const Sprite* original) const;

    void Upload(TextureWriter& writer) const override;
    std::vector<const Texture*> Sources() const override;

private:
    // Each original with its copy, and the copy for each place in the list.
    std::vector<std::pair<const Sprite*, Sprite>> _copies;
    std::vector<const std::pair<const Sprite*, Sprite>*> _places;
};

}  // namespace velvaro
