// What one frame shows: the world through the main camera, then the overlays.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Painter.h"

namespace velvaro {

// Raised after the world is painted, with a view in screen pixels that is clipped to Screen::Column().
Signal<Painter&>& OnPaintOverlays();

// Starts the painter anew and paints the scene as it stands.
void PaintFrame(Painter& painter);

}  // namespace velvaro
