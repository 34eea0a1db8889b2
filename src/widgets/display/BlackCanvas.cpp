/*
 * Splits the width that the canvas has beyond the design width evenly between two bars, again in
 * each layout.
 */
#include "widgets/display/BlackCanvas.h"

#include "engine/ui/Canvas.h"

namespace velvaro {

VELVARO_COMPONENT(BlackCanvas);
void BlackCanvas::Describe(ComponentSchema& s) {
    s.Field("Left", &BlackCanvas::_left).Field("Right", &BlackCanvas::_right);
}

void BlackCanvas::OnLayout() {
    const float designWidth = Canvas::ReferenceResolution().x;
    const Vec2 canvas = GetNode().Size();
    // With a design width of 1000 and a canvas of 1400, each bar is 200 wide and they sit at -500
    // and 500.
    const Vec2 bar{(canvas.x - designWidth) / 2, canvas.y};
    _left->SetAnchoredPosition({-designWidth / 2, 0});
    _left->SetSize(bar);
    _right->SetAnchoredPosition({designWidth / 2, 0});
    _right->SetSize(bar);
}

}  // namespace velvaro
