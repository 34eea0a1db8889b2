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

    void Aim() {
        const DriverTime::Call driver(driverTime);
        const Vec2 wanted = Screen::Size();
        if (offscreen && size != wanted)
            target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           ToInt(wanted.x), ToInt(wanted.y)));
        size = wanted;
        SDL_SetRenderTarget(renderer.get(), target.get());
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

// The leading batches of the last frame, and a picture of the screen after drawing those of them that this frame
// shares. Copying that picture costs less than one layer of pictures over the screen, however many layers it holds.
struct Renderer::Still {
    // How many leading batches the painter shares with the last frame. One of changing content never counts, and
    // neither does one whose texture has since gone, as another may now have its place.
    size_t Shared(const Painter& painter) const {
        const std::vector<Painter::Batch>& batches = painter.Batches();
        const std::vector<Painter::Vertex>& vertices = painter.Vertices();
        size_t shared = 0;
        for (; shared < std::min(batches.size(), last.size()); ++shared) {
            const Painter::Batch& now = batches[shared];
            const auto& [then, texture] = last[shared];
            if (now.texture != then.texture || now.blend != then.blend || now.vertexCount != then.vertexCount) break;
            if (now.texture && (!texture || now.texture->Kind() == Texture::Content::Changing)) break;
            const auto from = vertices.begin() + now.firstVertex;
            if (!std::equal(from, from + now.vertexCount, lastVertices.begin() + then.firstVertex)) break;
        }
        return shared;
    }

    void Remember(const Painter& painter) {
        last.clear();
        for (const Painter::Batch& batch : painter.Batches()) last.push_back({batch, batch.texture});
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

    std::vector<std::pair<Painter::Batch, Ref<const Texture>>> last;
    std::vector<Painter::Vertex> lastVertices;
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> picture{nullptr, SDL_DestroyTexture};
    Vec2 pictureSize{};
    // How many leading batches the picture holds.
    size_t shown = 0;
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

    device.Aim();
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
        Clear();
        return DrawBatches(batches);
    }
    if (const size_t shared = still->Shared(painter); shared != still->shown || still->pictureSize != device.size) {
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
    still->Remember(painter);
    const DriverTime::Call driver(device.driverTime);
    if (still->shown == 0)
        Clear();
    else
        SDL_RenderCopy(renderer, still->picture.get(), nullptr, nullptr);
    DrawBatches(batches.subspan(still->shown));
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
    if (!_device->offscreen) return SDL_RenderPresent(_device->renderer.get());
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(_device->renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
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
