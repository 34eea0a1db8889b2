// Copies of some sprites gathered in one texture, so that a figure made of them is one draw call. No pixel is copied
// until one of them is drawn.
#pragma once

#include <map>

#include "engine/render/Sprite.h"

namespace velvaro {

class SpritePack final : public Texture {
public:
    // Nulls and repeats are skipped.
    explicit SpritePack(std::span<const Sprite* const> sprites);

    // The copy, which lasts as long as the pack; or the sprite itself when it is not in the pack.
    const Sprite* Packed(const Sprite* original) const;

    void Upload(TextureWriter& writer) const override;
    std::vector<const Texture*> Sources() const override;

private:
    std::map<const Sprite*, Sprite> _copies;
};

}  // namespace velvaro
