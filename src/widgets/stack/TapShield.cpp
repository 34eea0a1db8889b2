#include "widgets/stack/TapShield.h"

#include "engine/ui/Graphic.h"

namespace velvaro {

void TapShield::Show(Node& screen, bool closing) {
    if (closing == (_cover && _cover->ActiveSelf())) return;
    if (!_cover) {
        _cover = &screen.AddChild("TapShield");
        _cover->Stretch();
        _cover->Add<HitArea>();
    }
    _cover->SetAsLastSibling();
    _cover->SetActive(closing);
    // The cover alone would miss a button on the root, or one that a sorting order lifts above it.
    auto* group = screen.Get<CanvasGroup>();
    (group ? *group : screen.Add<CanvasGroup>()).SetInteractable(!closing);
}

}  // namespace velvaro
