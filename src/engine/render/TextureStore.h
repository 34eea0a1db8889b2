// A renderer's copies of textures: made when first drawn, and let go when room is short or they are long unused.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/DriverTime.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velvaro {

class TextureStore : public Object {
public:
    // Above this, what has not been drawn for a while goes, the stalest first.
    static constexpr size_t kBudgetBytes = 144 << 20;
    static constexpr double kIdleSeconds = 2;
    // A picture from a file that has not been drawn for this long goes in any case, so that what is kept follows what
    // is shown.
    static constexpr double kForgottenSeconds = 60;
    // Pictures are baked with twice as many pixels as the design. Up to a little over this scale of the screen, their
    // first halving is as sharp as it can show, at a quarter of the size, so copies leave out the full picture.
    static constexpr float kHalvedUpToScale = 1.15f;

    // Counts its calls to the driver in the given time.
    TextureStore(SDL_Renderer& renderer, DriverTime& driverTime);

    bool Has(const Texture& texture) const;
    // Starts to get a texture that it lacks ready in the background, and what that or the changes to one that it has
    // are copied from. True once getting it would not wait for that.
    bool Prepare(const Texture& texture);
    // Up to date. Null for one that could not be loaded, which is logged once.
    SDL_Texture* Get(const Texture& texture);
    // Grows whenever the copy of the texture is made or written to, so that a picture drawn from it can tell whether
    // it still holds.
    uint64_t Version(const Texture& texture) const;
    // Once a frame: lets go of the dead and the stale.
    void Tidy();
    size_t Bytes() const;

private:
    struct Entry {
        Ref<const Texture> source;
        std::shared_ptr<SDL_Texture> copy;
        size_t bytes = 0;
        double lastDrawn = 0;
        uint64_t version = 0;
    };
    class Writer;

    Entry Load(const Texture& texture);
    // Sets the first level that copies keep, for the screen's scale now, and gives it.
    int ChooseDetail();
    // The first level that the copy of this texture keeps. Without halvings, a copy that is made from others is still
    // as small as that level, its pictures shrunk as they are copied.
    int FirstLevelOf(const Texture& texture) const;

    SDL_Renderer& _renderer;
    DriverTime& _driverTime;
    std::unordered_map<const Texture*, Entry> _entries;
    // Whether copies have halvings.
    bool _halvings;
    int _firstLevel = 0;
    // Of all copies, so that a copy made again gets a version that it never had before.
    uint64_t _writes = 0;
};

}  // namespace velvaro
