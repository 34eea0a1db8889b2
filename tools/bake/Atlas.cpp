/*
 * Packs the drawings of an atlas into pages, renders them, and writes the compressed pages with a
 * list of where each sprite lies. Pack only decides places, in units of the gutter; BakePage then
 * has PaintCell render each drawing into its cell and AppendHalvings add the smaller levels. The
 * index of a drawing is the id of its cell and its place among the visible rectangles, so the
 * drawings must keep their order throughout. Pages and cells are painted on several threads
 * without a lock, because each writes only to its own cell and index. The list comes last, once
 * the visible rectangles are known.
 */
#include "Atlas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zstd.h>

#include <atomic>
#include <fstream>
#include <future>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/core/Yaml.h"
#include "engine/render/Texture.h"

namespace velvaro::bake {
namespace {

// Raise this whenever the same drawings would give other files, so that cached ones are not used.
constexpr int kVersion = 4;
// Drawings whose cells fit share pages of at most this side; a larger one gets a page to itself,
// which may reach kLargestSide.
constexpr int kPageSide = 2048;
constexpr int kLargestSide = 4096;
// Both the border around a drawing and the unit of the grid that cells lie on.
constexpr int kGutter = Texture::kGutter;

using Pixel = std::array<uint8_t, Texture::kBytesPerPixel>;

struct Page {
    int width = 0, height = 0;
    // In units of kGutter; each id is the index of a drawing.
    std::vector<stbrp_rect> cells;
};

// Goes into the key and into each sprite line of the list, so a change of format alters both. The
// source is left out, so a symbol that merely moves to another line keeps its key.
std::string Describe(const Drawing& drawing) {
    return fmt::format("{} {} {} {} {} {} {} {} {}", drawing.PixelWidth(), drawing.PixelHeight(), drawing.size.x,
                       drawing.size.y, drawing.pivot.x, drawing.pivot.y, drawing.pixelsPerUnit,
                       fmt::join(drawing.border, " "), drawing.name);
}

std::vector<Page> Pack(const std::vector<Drawing>& drawings) {
    constexpr int kSide = kPageSide / kGutter;
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (int i = 0; const Drawing& drawing : drawings) {
        // A gutter on either side must still fit into the largest texture.
        if (std::max(drawing.PixelWidth(), drawing.PixelHeight()) > kLargestSide - 2 * kGutter)
            throw ContentError(
                fmt::format("{}: too large for a texture of {} pixels; lower data-bake", drawing.source, kLargestSide));
        const stbrp_rect cell{i++, Texture::CellSide(drawing.PixelWidth()) / kGutter,
                              Texture::CellSide(drawing.PixelHeight()) / kGutter};
        if (std::max(cell.w, cell.h) > kSide) {
            // The position stays zero, so the cell sits in the corner of its page.
            pages.push_back({.cells = {cell}});
        } else {
            waiting.push_back(cell);
        }
    }
    // Each round fills one page and leaves what did not fit for the next. It ends because every
    // waiting cell fits an empty page, so each round places at least one.
    while (!waiting.empty()) {
        stbrp_context context;
        std::array<stbrp_node, kSide> nodes;
        // With a node for each column of the page, stb_rect_pack need not round widths up.
        stbrp_init_target(&context, kSide, kSide, nodes.data(), kSide);
        stbrp_pack_rects(&context, waiting.data(), Count(waiting));
        std::ranges::copy_if(waiting, std::back_inserter(pages.emplace_back().cells), &stbrp_rect::was_packed);
        std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    for (Page& page : pages) {
        for (const stbrp_rect& cell : page.cells) {
            page.width = std::max(page.width, (cell.x + cell.w) * kGutter);
            page.height = std::max(page.height, (cell.y + cell.h) * kGutter);
        }
    }
    return pages;
}

// Cairo stores colours multiplied by alpha, in words that hold alpha, red, green and blue from the
// top bits down. Rows are read without gaps, as ARGB32 rows have no padding.
std::vector<Pixel> StraightAlpha(cairo_surface_t* surface, int count) {
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<Pixel> pixels(count);
    for (int i = 0; i < count; ++i) {
        const uint32_t alpha = words[i] >> 24;
        // A clear pixel stays zero; dividing by its alpha is not possible.
        if (alpha == 0) continue;
        // Half of alpha is added to round to the nearest: a stored 64 with alpha 128 gives (16320
        // + 64) / 128 = 128.
        const auto channel = [&](int shift) {
            return static_cast<uint8_t>(((words[i] >> shift & 255) * 255 + alpha / 2) / alpha);
        };
        pixels[i] = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
    }
    return pixels;
}

// Filtering mixes in the colour of transparent pixels, so each takes that of the nearest visible one.
void SpreadColours(std::vector<Pixel>& pixels, int width) {
    const int count = Count(pixels);
    std::vector<int> distance(count);
    // A pixel without colour starts at count, which is more than any number of steps within the
    // picture.
    for (int i = 0; i < count; ++i) distance[i] = pixels[i][3] ? 0 : count;
    const auto offer = [&](int to, int from) {
        // Turns down equal distances, so the first offer wins, and offers from a pixel that has no
        // colour itself yet.
        if (distance[from] + 1 >= distance[to]) return;
        distance[to] = distance[from] + 1;
        // Alpha is not copied, so the pixel stays clear.
        std::copy_n(pixels[from].begin(), 3, pixels[to].begin());
    };
    // This pass carries colours right and down, the next one left and up. In a row of three with
    // only the middle visible, the last pixel is coloured here and the first in the second pass.
    for (int i = 0; i < count; ++i) {
        if (i % width > 0) offer(i, i - 1);
        if (i >= width) offer(i, i - width);
    }
    for (int i = count - 1; i >= 0; --i) {
        if (i % width < width - 1) offer(i, i + 1);
        if (i + width < count) offer(i, i + width);
    }
}

// The smallest rectangle that holds every pixel that is not clear; empty when there is none.
PixelRect Visible(const std::vector<Pixel>& pixels, int width) {
    // Starts inside out, so that without a visible pixel right stays 0 and the result is empty.
    // Right and bottom lie one past the last visible pixel.
    int left = width, top = Count(pixels) / width, right = 0, bottom = 0;
    for (int i = 0; i < Count(pixels); ++i) {
        if (pixels[i][3] == 0) continue;
        left = std::min(left, i % width);
        right = std::max(right, i % width + 1);
        top = std::min(top, i / width);
        bottom = i / width + 1;
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

// The gutter repeats the edge, so that pictures which meet show no seam. Returns what of the drawing is visible.
PixelRect PaintCell(const Drawing& drawing, const stbrp_rect& cell, std::vector<Pixel>& page, int pageWidth) {
    const int width = drawing.PixelWidth(), height = drawing.PixelHeight();
    // The surface lives until the end of this statement, long enough for its pixels to be copied.
    std::vector<Pixel> pixels = StraightAlpha(drawing.Render(width, height).get(), width * height);
    const PixelRect visible = Visible(pixels, width);
    SpreadColours(pixels, width);
    // Whatever the cell has beyond the drawing and its gutters is filled with the last row and
    // column too.
    for (int y = 0; y < cell.h * kGutter; ++y) {
        const Pixel* from = &pixels[std::clamp(y - kGutter, 0, height - 1) * width];
        Pixel* to = &page[(cell.y * kGutter + y) * pageWidth + cell.x * kGutter];
        for (int x = 0; x < cell.w * kGutter; ++x) to[x] = from[std::clamp(x - kGutter, 0, width - 1)];
    }
    return visible;
}

// Puts each smaller level behind the one before: 256 by 128 is followed by 128 by 64, and so on
// for kHalvings levels. Both sides must be even at each step, as whole blocks of two by two are
// read.
void AppendHalvings(std::vector<Pixel>& pixels, int width, int height) {
    for (int level = 1; level <= Texture::kHalvings; ++level, width /= 2, height /= 2) {
        const size_t start = pixels.size() - static_cast<size_t>(width) * height;
        for (int y = 0; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                // Taken anew for each block, since push_back may move the pixels.
                const Pixel *upper = &pixels[start + y * width + x], *lower = upper + width;
                Pixel mean;
                // Colours are not weighed by alpha, so those that SpreadColours gave to clear
                // pixels count here. Adding 2 rounds: 10, 11, 11 and 11 give 45 / 4 = 11.
                for (size_t c = 0; c < mean.size(); ++c)
                    mean[c] = (upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4;
                pixels.push_back(mean);
            }
        }
    }
}

// Runs step for each number below count, which must be at least 1 for the clamp to be valid.
// Workers draw the next number from a shared counter, so a slow step does not hold up the rest. An
// exception ends its worker and comes out of get, after the other workers have finished.
void InParallel(int count, const auto& step) {
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(std::clamp<int>(std::thread::hardware_concurrency(), 1, count));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int i; (i = next++) < count;) step(i);
        });
    }
    for (auto& worker : workers) worker.get();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise show only on closing.
    if (!(stream << bytes << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

// Each level is a compressed frame of its own, so that a reader can skip the levels it does not show. What is visible
// of each drawing goes to its place in the list.
std::string BakePage(const Page& page, const std::vector<Drawing>& drawings, std::vector<PixelRect>& visible) {
    std::vector<Pixel> pixels(static_cast<size_t>(page.width) * page.height);
    InParallel(Count(page.cells), [&](int i) {
        const stbrp_rect& cell = page.cells[i];
        visible[cell.id] = PaintCell(drawings[cell.id], cell, pixels, page.width);
    });
    AppendHalvings(pixels, page.width, page.height);
    std::string file;
    for (size_t level = 0, start = 0; level <= Texture::kHalvings; ++level) {
        const size_t bytes = (static_cast<size_t>(page.width) >> level) * (page.height >> level) * sizeof(Pixel);
        std::string frame(ZSTD_compressBound(bytes), '\0');
        // The buffer has room for the worst case and is then cut to the size that came out.
        frame.resize(ZSTD_compress(frame.data(), frame.size(), reinterpret_cast<const char*>(pixels.data()) + start,
                                   bytes, ZSTD_CLEVEL_DEFAULT));
        file += frame;
        start += bytes;
    }
    return file;
}

}  // namespace

std::string AtlasKey(const std::string& atlas, const std::vector<Drawing>& drawings) {
    std::string all = fmt::format("{} {} {}\n", kVersion, LIBRSVG_VERSION, atlas);
    for (const Drawing& drawing : drawings) all += Describe(drawing) + drawing.svg;
    // The return copies the hash into a string before g_autofree releases it.
    g_autofree gchar* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA1, all.data(), std::ssize(all));
    return hash;
}

void BakeAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const std::filesystem::path& folder) {
    const std::string key = AtlasKey(atlas, drawings);
    const std::vector<Page> pages = Pack(drawings);
    const auto pageName = [&](int number) { return fmt::format("{}-{}", key, number); };

    // Has its full size before the threads start, so they only fill in elements. An atlas without
    // drawings skips InParallel and gets a list with no pages.
    std::vector<PixelRect> visible(drawings.size());
    if (!pages.empty())
        InParallel(Count(pages),
                   [&](int i) { WriteFile(folder / (pageName(i) + ".page"), BakePage(pages[i], drawings, visible)); });

    std::string list = atlas + "\n";
    for (int number = 0; const Page& page : pages) {
        list += fmt::format("page {} {} {}\n", page.width, page.height, pageName(number++));
        for (const stbrp_rect& cell : page.cells) {
            const PixelRect& shown = visible[cell.id];
            // A cell begins with its gutter, so the drawing starts one unit further in. The
            // visible rectangle counts from that corner.
            list += fmt::format("sprite {} {} {} {} {} {} {}\n", (cell.x + 1) * kGutter, (cell.y + 1) * kGutter,
                                shown.x, shown.y, shown.width, shown.height, Describe(drawings[cell.id]));
        }
    }
    WriteFile(folder / (key + ".atlas"), list);
}

}  // namespace velvaro::bake
