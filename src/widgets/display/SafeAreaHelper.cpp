/*
 * Measures once how much of the screen's top is covered and lowers top-anchored nodes by that much
 * when they start. Initial has to run before those starts, because until then the distance is 0
 * and nothing moves.
 */
#include "widgets/display/SafeAreaHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

struct SafeArea {
    float topDistance = 0;
};

}  // namespace

VELVARO_COMPONENT(SafeAreaHelper);

void SafeAreaHelper::Initial() {
    // Screen y runs upwards: with a height of 2400 and a safe area that ends at 2300, the distance
    // is 100.
    const float topDistance = Screen::Size().y - Screen::SafeArea().max.y;
    ForTheRun<SafeArea>().topDistance = topDistance;
    Log::Info("safeAreaTopDistance: {}", topDistance);
}

float SafeAreaHelper::SafeAreaTopDistance() {
    return ForTheRun<SafeArea>().topDistance;
}

void SafeAreaHelper::OnStart() {
    Node& node = GetNode();
    // A node that is stretched vertically or anchored elsewhere stays where it is.
    if (SafeAreaTopDistance() <= 0 || node.AnchorMin().y != 1 || node.AnchorMax().y != 1) return;
    // Pixels become canvas units here: 100 pixels at a scale factor of 2 move the node down by 50.
    node.SetAnchoredPosition(node.AnchoredPosition() - Vec2(0, SafeAreaTopDistance() / Canvas::ScaleFactor()));
}

}  // namespace velvaro
