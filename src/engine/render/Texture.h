// A picture that can be drawn from. Making one costs nothing: the renderer asks for its pixels when it is first
// drawn, and again after having let them go. Pixels are RGBA bytes with straight alpha, in rows from the top.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace velvaro {

class Texture;

// Counted from the upper left corner of a texture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The renderer's copy of a texture.
class TextureWriter {
public:
    virtual ~TextureWriter() = default;
    // The first level that the copy keeps: 0 unless its full picture is left out.
    virtual int FirstLevel() const = 0;
    // Only for Content::Changing.
    virtual void Write(int firstRow, std::span<const uint8_t> rows) = 0;
    // Only for Content::Fixed: level 0 is the full picture, then its halvings. Levels below the copy's first are
    // left out.
    virtual void WriteLevel(int level, const uint8_t* pixels) = 0;
    // Only for a texture whose content is Content::Copied.
    virtual void Copy(const Texture& from, const PixelRect& source, int x, int y) = 0;
};

class Texture : public Object {
public:
    static constexpr int kBytesPerPixel = 4;
    // A shrunken sprite is drawn from a copy of its texture that was halved up to this often. A renderer may leave out
    // the first levels, where the screen's pixels are too few to show them. So that it mixes with no
    // neighbour there, each lies in a cell that is aligned to the gutter and at least that much larger on every side.
    static constexpr int kHalvings = 2;
    static constexpr int kGutter = 1 << kHalvings;
    static constexpr int CellSide(int spriteSide) { return (spriteSide + 3 * kGutter - 1) / kGutter * kGutter; }

    // Changing content has no reduced copies, so it should be drawn at no less than half its size.
    enum class Content { Fixed, Copied, Changing };

    int Width() const { return _width; }
    int Height() const { return _height; }
    Content Kind() const { return _kind; }
    size_t RowBytes() const { return static_cast<size_t>(_width) * kBytesPerPixel; }

    // Gives the renderer everything.
    virtual void Upload(TextureWriter& writer) const = 0;
    // Gives it what changed since it last asked.
    virtual void UploadChanges(TextureWriter&) const {}
    // Gets ready in the background for an Upload that starts at the given level; true once that would not have to
    // wait.
    virtual bool Prepare(int /*firstLevel*/) const { return true; }
    // What Upload copies from, which the renderer must have first.
    virtual std::vector<const Texture*> Sources() const { return {}; }
    // The sharpest level that a copy needs, where it is never drawn larger than that shows: a renderer may leave out
    // those before it.
    virtual int FinestLevel() const { return 0; }
    // What UploadChanges copies from.
    virtual std::vector<const Texture*> ChangeSources() const { return {}; }

protected:
    Texture(int width, int height, Content kind) : _width(width), _height(height), _kind(kind) {}

    int _width;
    int _height;

private:
    Content _kind;
};

// A texture whose pixels the program writes: a film's frame, a page of glyphs. It starts transparent.
class PixelTexture final : public Texture {
public:
    PixelTexture(int width, int height) : Texture(width, height, Content::Changing) {}

    // Whole rows, to be written to.
    std::span<uint8_t> Edit(int firstRow, int rowCount);
    std::span<uint8_t> Edit() { return Edit(0, Height()); }

    void Upload(TextureWriter& writer) const override;
    void UploadChanges(TextureWriter& writer) const override;

private:
    mutable std::vector<uint8_t> _pixels;
    mutable int _changedFrom = 0;
    mutable int _changedTo = 0;
};

}  // namespace velvaro
