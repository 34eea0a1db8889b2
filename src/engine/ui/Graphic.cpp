/*
 * Fades a graphic's tint frame by frame and makes sure that a node can be hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Clock.h"

namespace velvaro {

VELVARO_COMPONENT(HitArea);

void Graphic::Describe(ComponentSchema& s) {
    s.Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
}

void Graphic::CrossFadeColor(Color tint, float seconds, bool useAlpha) {
    // Without useAlpha the present alpha becomes the target, so only the colour moves. Renewing
    // the source cancels the fade before this one, so that two do not write the same tint.
    Run(FadeTint(useAlpha ? tint : tint.WithAlpha(_tint.a), seconds, _fade.Renew()));
}

Task<> Graphic::FadeTint(Color to, float seconds, CancelToken token) {
    const Color from = _tint;
    // Zero seconds skip the loop, and with it the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Clock::DeltaTime()) {
        _tint = Lerp(from, to, elapsed / seconds);
        if (co_await NextFrame(token) == Wait::Cancelled) co_return;
    }
    // Lands on the exact colour, which the last step may have missed.
    _tint = to;
}

void HitArea::Ensure(Node& node) {
    const auto takesPointers = [](const std::unique_ptr<Component>& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->Enabled() && graphic->RaycastTarget();
    };
    if (std::ranges::none_of(node.Components(), takesPointers)) node.Add<HitArea>();
}

}  // namespace velvaro
