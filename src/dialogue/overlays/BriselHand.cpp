#include "dialogue/overlays/BriselHand.h"

#include "engine/render/Screen.h"

namespace velvaro {

VELVARO_COMPONENT(BriselHand);

void BriselHand::SetPosition(BriselTarget target) {
    _target = std::move(target);
    GetNode().SetActive(true);
    OnLateFrame();
}

// The arm reaches down and to the right, and is mirrored where it would leave the screen.
void BriselHand::OnLateFrame() {
    const Vec2 position = _target.Update().Position();
    const Vec2 reach = GetNode().Size() * Screen::Scale();
    const Rect column = Screen::Column();
    GetNode().SetPosition(position);
    GetNode().SetScale({position.x + reach.x > column.max.x ? -1 : 1, position.y - reach.y < column.min.y ? -1 : 1});
}

}  // namespace velvaro
