#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/render/DriverTime.h"
#include "engine/render/Frame.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureStore.h"

namespace velvaro {
namespace {

constexpr SDL_Color kBars{0x3a, 0x24, 0x1b, 0xff};

// OpenGL's libraries leak when they are unloaded, and are slow to load again, so once loaded they stay.
void PinGraphicsLibraries() {
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* all) {
            static_cast<std::vector<std::string>*>(all)->emplace_back(library->dlpi_name);
            return 0;
        },
        &files);
    for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Null without OpenGL.
std::shared_ptr<SDL_Window> OpenHiddenWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!started) return nullptr;
    return {SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL), [](SDL_Window* window) {
                if (window) SDL_DestroyWindow(window);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

}  // namespace

struct Renderer::Device {
    void Adopt(SDL_Renderer* made) {
        if (!made) throw std::runtime_error(fmt::format("Nothing can be drawn: {}", SDL_GetError()));
        renderer.reset(made);
        PinGraphicsLibraries();
        textures.emplace(*made, driverTime);
    }

    // Frames are drawn into a texture, which keeps them for the next, and a window is shown a copy of it. True when
    // that texture is new, so that it holds no frame.
    bool Aim() {
        const DriverTime::Call driver(driverTime);
        const Vec2 wanted = Screen::Size();
        const bool made = size != wanted || !target;
        if (made) {
            target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           ToInt(wanted.x), ToInt(wanted.y)));
            if (target) SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
        }
        size = wanted;
        SDL_SetRenderTarget(renderer.get(), target.get());
        return made;
    }

    bool offscreen = false;
    Vec2 size{};
    std::shared_ptr<SDL_Window> hiddenWindow;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target{nullptr, SDL_DestroyTexture};
    DriverTime driverTime;
    std::optional<TextureStore> textures;
    std::vector<SDL_Vertex> vertices;
    // How many frames in a row have been held back, the last one included.
    int heldFrames = 0;
};

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &pixels.at(static_cast<size_t>((height - 1 - y) * width + x) * Texture::kBytesPerPixel);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 0,
                                                              width * Texture::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

// The screen in square tiles, each with a hash of what the target shows drawn over it after the still part: the
// triangles, in order, and the versions of their textures. A frame draws only the tiles whose hash changes, and of
// each triangle only the part in them. Batches that move nothing thus cost nothing.
class Renderer::Damage {
public:
    static constexpr int kTile = 32;

    // Finds the tiles to draw for the triangles of these batches: all of them unless the target is known to show the
    // last frame that was kept.
    void Find(Vec2 size, std::span<const SDL_Vertex> vertices, std::span<const Painter::Batch> batches,
              const TextureStore& textures, bool known) {
        _size = size;
        _columns = std::max(1, ToInt(std::ceil(size.x / kTile)));
        _rows = std::max(1, ToInt(std::ceil(size.y / kTile)));
        const size_t tiles = static_cast<size_t>(_columns) * _rows;
        _hashes.assign(tiles, 0);
        _boxes.clear();
        for (const Painter::Batch& batch : batches) {
            const uint64_t source =
                Mix(reinterpret_cast<uintptr_t>(batch.texture) ^ static_cast<uint64_t>(batch.blend) << 1 ^
                    (batch.texture ? Mix(textures.Version(*batch.texture)) : 0));
            for (int first = batch.firstVertex; first + 3 <= batch.firstVertex + batch.vertexCount; first += 3) {
                const std::string_view bytes(reinterpret_cast<const char*>(&vertices[first]), 3 * sizeof(SDL_Vertex));
                const uint64_t triangle = std::hash<std::string_view>{}(bytes) ^ source;
                const Box box = BoxOf(&vertices[first]);
                _boxes.push_back(box);
                for (int row = box.top; row <= box.bottom; ++row) {
                    for (int column = box.left; column <= box.right; ++column) {
                        uint64_t& tile = _hashes[Index(column, row)];
                        tile = Mix(tile ^ triangle);
                    }
                }
            }
        }
        _dirty.resize(tiles);
        for (size_t tile = 0; tile < tiles; ++tile)
            _dirty[tile] = !known || _shown.size() != tiles || _hashes[tile] != _shown[tile];
        _dirtyCount = static_cast<int>(std::ranges::count(_dirty, true));
        std::swap(_shown, _hashes);
        FindRuns();
    }

    // What the target shows is no longer what was kept.
    void Forget() { _shown.clear(); }

    bool All() const { return _dirtyCount == _columns * _rows; }
    bool None() const { return _dirtyCount == 0; }
    // The tiles to draw, in pixels: rectangles of the runs along rows, each run joined to those of the same columns
    // in the rows above.
    std::vector<SDL_Rect> Areas() const {
        std::vector<SDL_Rect> areas;
        for (const Area& area : _areas) areas.push_back(PixelsOf(area));
        return areas;
    }
    // Adds the part of the triangle that lies in tiles to draw. It is counted through the batches that Find was
    // given.
    void Cut(size_t index, const SDL_Vertex* triangle, std::vector<SDL_Vertex>& parts) const {
        const Box& box = _boxes[index];
        int dirty = 0;
        for (int row = box.top; row <= box.bottom; ++row) {
            for (int column = box.left; column <= box.right; ++column) dirty += _dirty[Index(column, row)];
        }
        if (dirty == 0) return;
        if (dirty == box.Area()) {
            parts.insert(parts.end(), triangle, triangle + 3);
            return;
        }
        // Each area once, in the first of its rows that the box holds.
        for (int row = box.top; row <= box.bottom; ++row) {
            for (size_t each = _rowStarts[row]; each < _rowStarts[row + 1]; ++each) {
                const Run& run = _runs[each];
                const Area& area = _areas[run.area];
                if (run.right >= box.left && run.left <= box.right && row == std::max(area.top, box.top))
                    Clip(triangle, PixelsOf(area), parts);
            }
        }
    }

private:
    // In tiles, both ends included.
    struct Box {
        int Area() const { return (right - left + 1) * (bottom - top + 1); }

        int left, top, right, bottom;
    };
    // Of tiles to draw in a row, both ends included, and the area that it lies in.
    struct Run {
        int row, left, right;
        size_t area;
    };
    // Of tiles to draw, both ends included.
    struct Area {
        int left, top, right, bottom;
    };

    static uint64_t Mix(uint64_t value) {
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
        value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
        return value ^ (value >> 31);
    }

    // Sutherland and Hodgman's: the triangle is cut by each side of the rectangle in turn, and what is left is
    // added as a fan.
    static void Clip(const SDL_Vertex* triangle, const SDL_Rect& rect, std::vector<SDL_Vertex>& parts) {
        std::array<SDL_Vertex, 8> corners{triangle[0], triangle[1], triangle[2]}, cut;
        size_t count = 3;
        const float sides[4] = {static_cast<float>(rect.x), static_cast<float>(rect.x + rect.w),
                                static_cast<float>(rect.y), static_cast<float>(rect.y + rect.h)};
        for (int side = 0; side < 4 && count >= 3; ++side) {
            // Positive inside.
            const auto inside = [&](const SDL_Vertex& vertex) {
                const float along = side < 2 ? vertex.position.x : vertex.position.y;
                return side % 2 == 0 ? along - sides[side] : sides[side] - along;
            };
            size_t kept = 0;
            for (size_t corner = 0; corner < count; ++corner) {
                const SDL_Vertex &from = corners[(corner + count - 1) % count], &to = corners[corner];
                const float before = inside(from), now = inside(to);
                if ((before < 0) != (now < 0)) cut[kept++] = Between(from, to, before / (before - now));
                if (now >= 0) cut[kept++] = to;
            }
            std::swap(corners, cut);
            count = kept;
        }
        for (size_t corner = 1; corner + 1 < count; ++corner)
            parts.insert(parts.end(), {corners[0], corners[corner], corners[corner + 1]});
    }

    static SDL_Vertex Between(const SDL_Vertex& from, const SDL_Vertex& to, float t) {
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        const auto channel = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(mix(a, b))); };
        return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
                {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                 channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)},
                {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
    }

    size_t Index(int column, int row) const { return static_cast<size_t>(row) * _columns + column; }

    Box BoxOf(const SDL_Vertex* triangle) const {
        float left = triangle[0].position.x, right = left, top = triangle[0].position.y, bottom = top;
        for (int corner = 1; corner < 3; ++corner) {
            left = std::min(left, triangle[corner].position.x);
            right = std::max(right, triangle[corner].position.x);
            top = std::min(top, triangle[corner].position.y);
            bottom = std::max(bottom, triangle[corner].position.y);
        }
        const auto tile = [](float pixels, int count) {
            return std::clamp(static_cast<int>(std::floor(pixels / kTile)), 0, count - 1);
        };
        return {tile(left, _columns), tile(top, _rows), tile(right, _columns), tile(bottom, _rows)};
    }

    void FindRuns() {
        _runs.clear();
        _areas.clear();
        _rowStarts.assign(1, 0);
        for (int row = 0; row < _rows; ++row) {
            // The runs of the row above, which are in order as these are.
            size_t above = _rowStarts[row > 0 ? row - 1 : 0];
            const size_t aboveEnd = _rowStarts[row];
            for (int column = 0; column < _columns; ++column) {
                if (!_dirty[Index(column, row)]) continue;
                const int left = column;
                while (column + 1 < _columns && _dirty[Index(column + 1, row)]) ++column;
                while (above < aboveEnd && _runs[above].left < left) ++above;
                const bool joins = above < aboveEnd && _runs[above].left == left && _runs[above].right == column;
                const size_t area = joins ? _runs[above].area : _areas.size();
                if (joins)
                    _areas[area].bottom = row;
                else
                    _areas.push_back({left, row, column, row});
                _runs.push_back({row, left, column, area});
            }
            _rowStarts.push_back(_runs.size());
        }
    }

    SDL_Rect PixelsOf(const Area& area) const {
        const int left = area.left * kTile, top = area.top * kTile;
        return {left, top, std::min((area.right + 1) * kTile, ToInt(_size.x)) - left,
                std::min((area.bottom + 1) * kTile, ToInt(_size.y)) - top};
    }

    Vec2 _size{};
    int _columns = 0;
    int _rows = 0;
    // Of the frame that the target shows, and of the one being drawn.
    std::vector<uint64_t> _shown, _hashes;
    // Of each triangle.
    std::vector<Box> _boxes;
    std::vector<bool> _dirty;
    int _dirtyCount = 0;
    std::vector<Run> _runs;
    std::vector<Area> _areas;
    // Where each row's runs start, and one past the last row's end.
    std::vector<size_t> _rowStarts;
};

// The leading batches of the last frame, and a picture of the screen after drawing those of them that this frame
// shares. Copying that picture costs less than one layer of pictures over the screen, however many layers it holds.
struct Renderer::Still {
    // How many leading batches the painter shares with the last frame. One of changing content never counts, and
    // neither does one whose texture has since gone, as another may now have its place, or been written to.
    size_t Shared(const Painter& painter, const TextureStore& textures) const {
        const std::vector<Painter::Batch>& batches = painter.Batches();
        const std::vector<Painter::Vertex>& vertices = painter.Vertices();
        size_t shared = 0;
        for (; shared < std::min(batches.size(), last.size()); ++shared) {
            const Painter::Batch& now = batches[shared];
            const auto& [then, texture, version] = last[shared];
            if (now.texture != then.texture || now.blend != then.blend || now.vertexCount != then.vertexCount) break;
            if (now.texture && (!texture || now.texture->Kind() == Texture::Content::Changing ||
                                textures.Version(*now.texture) != version))
                break;
            const auto from = vertices.begin() + now.firstVertex;
            if (!std::equal(from, from + now.vertexCount, lastVertices.begin() + then.firstVertex)) break;
        }
        return shared;
    }

    // Whether a texture of the last frame has gone since, so that another may have taken its place.
    bool LostTextures() const {
        return std::ranges::any_of(last, [](const Kept& each) { return each.batch.texture && !each.texture; });
    }

    void Remember(const Painter& painter, const TextureStore& textures) {
        last.clear();
        for (const Painter::Batch& batch : painter.Batches())
            last.push_back({batch, batch.texture, batch.texture ? textures.Version(*batch.texture) : 0});
        lastVertices = painter.Vertices();
    }

    // False when no picture can be made.
    bool Fit(SDL_Renderer* renderer, Vec2 size) {
        if (picture && pictureSize == size) return true;
        picture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ToInt(size.x),
                                        ToInt(size.y)));
        pictureSize = size;
        if (!picture) return false;
        SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
        return true;
    }

    struct Kept {
        Painter::Batch batch;
        Ref<const Texture> texture;
        uint64_t version;
    };
    std::vector<Kept> last;
    std::vector<Painter::Vertex> lastVertices;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> picture{nullptr, SDL_DestroyTexture};
    Vec2 pictureSize{};
    // How many leading batches the picture holds.
    size_t shown = 0;
    Damage damage;
};

Renderer::Renderer(Driver driver) : _device(std::make_unique<Device>()), _still(std::make_unique<Still>()) {
    Device& device = *_device;
    device.offscreen = true;
    if (driver == Driver::Best) device.hiddenWindow = OpenHiddenWindow();
    SDL_Renderer* renderer =
        device.hiddenWindow ? SDL_CreateRenderer(device.hiddenWindow.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        device.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 0, SDL_PIXELFORMAT_ARGB8888));
        renderer = SDL_CreateSoftwareRenderer(device.surface.get());
    }
    device.Adopt(renderer);
}

Renderer::Renderer(SDL_Window& window) : _device(std::make_unique<Device>()), _still(std::make_unique<Still>()) {
    // SDL tries its drivers in turn, the software one last.
    _device->Adopt(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(Unready unready) {
    PaintFrame(_painter);
    Draw(_painter, _still.get(), unready);
}

void Renderer::Draw(const Painter& painter, Unready unready) {
    Draw(painter, nullptr, unready);
}

void Renderer::Draw(const Painter& painter, Still* still, Unready unready) {
    Device& device = *_device;
    SDL_Renderer* renderer = device.renderer.get();
    TextureStore& textures = *device.textures;

    // What is missing is decoded side by side. A frame that is held makes what is ready meanwhile; any other makes it
    // all before drawing starts, as making a texture may draw.
    bool ready = true;
    for (const Painter::Batch& batch : painter.Batches()) {
        if (batch.texture) ready = textures.Prepare(*batch.texture) && ready;
    }
    const bool hold =
        !ready && unready == Unready::Hold && device.heldFrames < kHeldFrames && device.size == Screen::Size();
    device.heldFrames = hold ? device.heldFrames + 1 : 0;
    for (const Painter::Batch& batch : painter.Batches()) {
        if (batch.texture && (!hold || textures.Prepare(*batch.texture))) textures.Get(*batch.texture);
    }
    textures.Tidy();
    if (hold) return;

    const bool newTarget = device.Aim();
    device.vertices.clear();
    // The software renderer drops the fractions of place and size separately, which would open seams between slices.
    const bool wholePixels = !IsAccelerated();
    for (const auto& [position, uv, color] : painter.Vertices()) {
        const Vec2 at = wholePixels ? glm::round(position) : position;
        device.vertices.push_back(
            {{at.x, device.size.y - at.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
    const std::span<const Painter::Batch> batches = painter.Batches();
    if (!still) {
        _still->damage.Forget();
        Clear();
        return DrawBatches(batches);
    }
    // The software renderer fills the pixels along a cut twice.
    bool anew =
        newTarget || wholePixels || !device.target || still->pictureSize != device.size || still->LostTextures();
    if (const size_t shared = still->Shared(painter, textures);
        shared != still->shown || still->pictureSize != device.size) {
        anew = true;
        still->shown = 0;
        const DriverTime::Call making(device.driverTime);
        if (shared > 0 && still->Fit(renderer, device.size)) {
            SDL_SetRenderTarget(renderer, still->picture.get());
            Clear();
            DrawBatches(batches.first(shared));
            SDL_SetRenderTarget(renderer, device.target.get());
            still->shown = shared;
        }
    }
    still->Remember(painter, textures);
    const std::span<const Painter::Batch> moving = batches.subspan(still->shown);
    Damage& damage = still->damage;
    damage.Find(device.size, device.vertices, moving, textures, !anew);
    if (damage.None()) return;
    const DriverTime::Call driver(device.driverTime);
    if (damage.All()) {
        if (still->shown == 0)
            Clear();
        else
            SDL_RenderCopy(renderer, still->picture.get(), nullptr, nullptr);
        return DrawBatches(moving);
    }
    Restore(*still, damage.Areas());
    // Only the triangles in the tiles drawn, batch by batch.
    std::vector<SDL_Vertex> drawn;
    std::vector<Painter::Batch> parts;
    size_t triangle = 0;
    for (const Painter::Batch& batch : moving) {
        Painter::Batch part = batch;
        part.firstVertex = static_cast<int>(drawn.size());
        for (int first = batch.firstVertex; first + 3 <= batch.firstVertex + batch.vertexCount; first += 3)
            damage.Cut(triangle++, &device.vertices[first], drawn);
        part.vertexCount = static_cast<int>(drawn.size()) - part.firstVertex;
        if (part.vertexCount > 0) parts.push_back(part);
    }
    device.vertices.swap(drawn);
    DrawBatches(parts);
}

// Puts back the still part of the screen in these rectangles, or the bars' colour without one.
void Renderer::Restore(const Still& still, std::span<const SDL_Rect> rects) {
    Device& device = *_device;
    SDL_Renderer* renderer = device.renderer.get();
    SDL_Texture* picture = still.shown > 0 ? still.picture.get() : nullptr;
    const SDL_Color color = picture ? SDL_Color{0xff, 0xff, 0xff, 0xff} : kBars;
    std::vector<SDL_Vertex> quads;
    for (const SDL_Rect& rect : rects) {
        const float left = static_cast<float>(rect.x), top = static_cast<float>(rect.y),
                    right = static_cast<float>(rect.x + rect.w), bottom = static_cast<float>(rect.y + rect.h);
        const auto corner = [&](float x, float y) {
            return SDL_Vertex{{x, y}, color, {x / device.size.x, y / device.size.y}};
        };
        for (const auto& [x, y] :
             {std::pair(left, top), {right, top}, {right, bottom}, {left, top}, {right, bottom}, {left, bottom}})
            quads.push_back(corner(x, y));
    }
    if (!picture) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, picture, quads.data(), static_cast<int>(quads.size()), nullptr, 0);
}

void Renderer::Clear() {
    const DriverTime::Call driver(_device->driverTime);
    SDL_Renderer* renderer = _device->renderer.get();
    SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer);
}

void Renderer::DrawBatches(std::span<const Painter::Batch> batches) {
    Device& device = *_device;
    SDL_Renderer* renderer = device.renderer.get();
    const DriverTime::Call driver(device.driverTime);
    for (const Painter::Batch& batch : batches) {
        const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = nullptr;
        if (!batch.texture) {
            SDL_SetRenderDrawBlendMode(renderer, blend);
        } else if ((texture = device.textures->Get(*batch.texture))) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            continue;
        }
        SDL_RenderGeometry(renderer, texture, &device.vertices[batch.firstVertex], batch.vertexCount, nullptr, 0);
    }
}

void Renderer::Present() {
    if (_device->heldFrames > 0) return;
    const DriverTime::Call driver(_device->driverTime);
    SDL_Renderer* renderer = _device->renderer.get();
    if (!_device->offscreen) {
        if (SDL_Texture* target = _device->target.get()) {
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderCopy(renderer, target, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            SDL_SetRenderTarget(renderer, target);
        } else {
            SDL_RenderPresent(renderer);
        }
        return;
    }
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

Picture Renderer::Capture() {
    Picture picture{ToInt(_device->size.x), ToInt(_device->size.y)};
    const int rowBytes = picture.width * Texture::kBytesPerPixel;
    picture.pixels.resize(static_cast<size_t>(rowBytes) * picture.height);
    const SDL_Rect all{0, 0, picture.width, picture.height};
    if (SDL_RenderReadPixels(_device->renderer.get(), &all, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), rowBytes) !=
        0)
        throw std::runtime_error(fmt::format("The picture cannot be read: {}", SDL_GetError()));
    return picture;
}

bool Renderer::IsAccelerated() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_device->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

double Renderer::DriverSeconds() const {
    return _device->driverTime.Seconds();
}

size_t Renderer::TextureBytes() const {
    return _device->textures->Bytes();
}

}  // namespace velvaro
