/*
 * Lays drawings out in a grid on one surface and writes it as a PNG. WriteContactSheet chooses the
 * grid from the number of drawings and gives each a square with room for two labels below.
 * PaintCell fits a drawing into its square, marks the pivot and has Label write the name and size.
 */
#include "ContactSheet.h"

#include <fmt/format.h>

namespace velvaro::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kNarrowestCell = 100;
constexpr int kWidestCell = 600;
constexpr int kMargin = 4;
constexpr int kLabelHeight = 28;
constexpr float kLargestZoom = 4;

// Measures the text at full size, then shrinks the font if it is too wide: a text of 220 in a
// width of 110 is set at 5.5. The position is the start of the baseline.
void Label(cairo_t* cairo, const std::string& text, Vec2 at, int width) {
    constexpr double kSize = 11;
    cairo_text_extents_t extents;
    cairo_set_font_size(cairo, kSize);
    cairo_text_extents(cairo, text.c_str(), &extents);
    cairo_set_font_size(cairo, kSize * std::min(1., width / extents.x_advance));
    cairo_move_to(cairo, at.x, at.y);
    cairo_show_text(cairo, text.c_str());
}

void PaintCell(cairo_t* cairo, const Drawing& drawing, Vec2 corner, int side) {
    const float zoom = std::min(kLargestZoom, side / std::max(drawing.extent.x, drawing.extent.y));
    // A very thin drawing keeps at least one pixel, and whole pixels for size and corner keep it
    // from being resampled.
    const Vec2 size = glm::max(glm::round(drawing.extent * zoom), 1.f);
    const Vec2 at = glm::floor(corner + (Vec2(side) - size) / 2.f);

    cairo_set_source_rgb(cairo, .8, .86, .84);
    cairo_rectangle(cairo, at.x, at.y, size.x, size.y);
    cairo_fill(cairo);
    // Cairo holds its own reference to the surface, so ours may go at the end of the statement.
    cairo_set_source_surface(cairo, drawing.Render(ToInt(size.x), ToInt(size.y)).get(), at.x, at.y);
    cairo_paint(cairo);
    cairo_set_source_rgba(cairo, 0, .3, 1, .7);
    // The pivot counts up from the bottom while cairo counts down from the top.
    cairo_rectangle(cairo, at.x + drawing.pivot.x * size.x - 1, at.y + (1 - drawing.pivot.y) * size.y - 1, 3, 3);
    cairo_fill(cairo);

    cairo_set_source_rgb(cairo, .2, .15, .1);
    Label(cairo, drawing.name, corner + Vec2{0, side + kLabelHeight / 2}, side);
    Label(cairo, fmt::format("{} x {}", drawing.size.x, drawing.size.y), corner + Vec2{0, side + kLabelHeight - 2},
          side);
}

}  // namespace

void WriteContactSheet(const std::vector<Drawing>& drawings, const std::filesystem::path& png) {
    const int count = Count(drawings);
    // Needs at least one drawing, since the next line divides by columns. Ten drawings give 4
    // columns 400 wide and 3 rows, so a sheet of 1600 by 1284.
    const int columns = std::min({count, CeilToInt(std::sqrt(count * 1.5)), kSheetWidth / kNarrowestCell});
    const int width = std::min(kSheetWidth / columns, kWidestCell), height = width + kLabelHeight;
    const Surface surface = MakeSurface(columns * width, (count + columns - 1) / columns * height);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 1, .98, .94);
    cairo_paint(cairo.get());
    for (int i = 0; i < count; ++i)
        PaintCell(cairo.get(), drawings[i], Vec2{i % columns * width + kMargin, i / columns * height + kMargin},
                  width - 2 * kMargin);
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(png.string() + ": cannot be written");
}

}  // namespace velvaro::bake
