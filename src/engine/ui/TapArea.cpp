/*
 * Turns a pointer's click on a box in the world into two notices: first the described callback,
 * then the OnTap signal.
 */
#include "engine/ui/TapArea.h"

#include "engine/ui/EventSystem.h"

namespace velvaro {

VELVARO_COMPONENT(TapArea);

void TapArea::Describe(ComponentSchema& s) {
    WorldDrawable::Describe(s);
    s.Field("size", &TapArea::_size).Field("offset", &TapArea::_offset).Field("onTap", &TapArea::_onTap);
}

void TapArea::OnCreate() {
    EventSystem::Current();
}

void TapArea::OnPointerClick(const PointerEvent&) {
    _onTap();
    OnTap.Raise();
}

}  // namespace velvaro
