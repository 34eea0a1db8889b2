/*
 * Loads a hint bubble, then shows it with an icon and one click action until that action is
 * removed.
 */
#include "cafe/tables/HintUIButton.h"

#include "engine/scene/Template.h"

namespace velvaro {

constexpr Vec2 kLift{0, 2.5f};

VELVARO_COMPONENT(HintUIButton);
void HintUIButton::Describe(ComponentSchema& s) {
    s.Field("_hintIcons", &HintUIButton::_hintIcons).Handler("OnClicked", &HintUIButton::OnClicked);
}

HintUIButton& HintUIButton::Create(Node& canvas, std::string name) {
    Node& node = Instantiate("Prefabs/Common/UI/HintUIButton", canvas);
    node.SetName(std::move(name));
    // It stays hidden until AddClickAction shows it, so a table with no job has no bubble.
    node.SetActive(false);
    return node.Require<HintUIButton>();
}

void HintUIButton::SetType(HintImageType type) {
    // The icon's index is the enum's value, so Checkout, which is 2, shows the third icon alone.
    for (int i = 0; i < Count(_hintIcons); ++i) _hintIcons[i]->SetActive(i == static_cast<int>(type));
}

void HintUIButton::AddClickAction(std::function<void()> action, bool show) {
    _clickedAction = std::move(action);
    GetNode().SetActive(show);
}

void HintUIButton::SetPosition(Vec2 target) {
    GetNode().SetPosition(target + kLift);
}

// It runs a copy, since an action usually replaces itself.
void HintUIButton::OnClicked() {
    if (const auto action = _clickedAction) action();
}

}  // namespace velvaro
