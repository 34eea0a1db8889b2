// Turns painted frames into pixels, with OpenGL or else in software. A run that draws nothing needs none.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Painter.h"

struct SDL_Rect;
struct SDL_Window;

namespace velvaro {

// Pixels read back from a renderer, in a texture's format.
struct Picture {
    // From the lower left, as on the screen.
    Color At(int x, int y) const;
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class Renderer {
public:
    enum class Driver { Best, Software };

    // Draws offscreen at the size of the Screen, and needs no display.
    explicit Renderer(Driver driver = Driver::Best);
    // Draws into a window, which must outlive it.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    // What a frame does when a texture that it draws from is still being got ready in the background. Holding it
    // back keeps the last picture, so that the screen shows neither a stall nor a frame with parts missing; it is done
    // for at most kHeldFrames in a row, never for the first picture or one of a new size, and Present then shows
    // nothing new.
    enum class Unready { Wait, Hold };
    static constexpr int kHeldFrames = 6;

    // Paints the scene as it stands and draws it. What it drew last time and leads this frame unchanged, such as the
    // floor and the walls of a room while the camera rests, is copied from a picture of it made once, and only the
    // parts of the screen where something else changed are drawn again.
    void DrawFrame(Unready unready = Unready::Wait);
    void Draw(const Painter& painter, Unready unready = Unready::Wait);
    // Shows what was drawn; offscreen, waits until it is drawn.
    void Present();
    // What was drawn last.
    Picture Capture();

    bool IsAccelerated() const;
    // Of the last DrawFrame.
    int DrawCalls() const { return _painter.DrawCalls(); }
    size_t TextureBytes() const;
    // All the time spent so far inside the driver (see DriverTime), which a frame's time less this leaves the game's.
    double DriverSeconds() const;

private:
    struct Device;
    class Damage;
    struct Still;

    // With a Still, the batches that lead unchanged since its last frame are copied from its picture.
    void Draw(const Painter& painter, Still* still, Unready unready);
    void Restore(const Still& still, std::span<const SDL_Rect> rects);
    void Clear();
    void DrawBatches(std::span<const Painter::Batch> batches);

    std::unique_ptr<Device> _device;
    std::unique_ptr<Still> _still;
    Painter _painter;
};

}  // namespace velvaro
