/*
 * Paints the background, the world's drawables and the overlays, in that order, so that each
 * covers the one before.
 */
#include "engine/render/Frame.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldDrawable.h"

namespace velvaro {

Signal<Painter&>& OnPaintOverlays() {
    struct Overlays : Signal<Painter&> {};
    return ForTheRun<Overlays>();
}

void PaintFrame(Painter& painter) {
    painter.Begin(Screen::Column());
    if (const Camera* camera = Camera::Main()) {
        // The column is in screen pixels, so it is filled before the camera's view is set.
        painter.Fill({}, Screen::Column(), camera->Background());
        painter.SetView(camera->View());
        for (WorldDrawable* drawable : WorldDrawable::DrawingOrder()) Log::Guard([&] { drawable->Draw(painter); });
        painter.SetView({});
    }
    Log::Guard([&] { OnPaintOverlays().Raise(painter); });
}

}  // namespace velvaro
