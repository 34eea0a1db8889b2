/*
 * Renders the SVG text of a drawing into a new surface of the requested size. Each call parses the
 * text again and shares nothing with others, so the baker can render on several threads.
 */
#include "Drawing.h"

#include <librsvg/rsvg.h>

#include "engine/core/Yaml.h"

namespace velvaro::bake {

Surface MakeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface Drawing::Render(int width, int height) const {
    Surface surface = MakeSurface(width, height);
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle) {
        cairo_t* cairo = cairo_create(surface.get());
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        g_object_unref(handle);
    }
    // Covers failed parsing and failed rendering alike; the handle and context are already
    // released here.
    if (error) throw ContentError(source + ": " + error->message);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace velvaro::bake
