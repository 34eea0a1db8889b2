/*
 * Folds a tray of area buttons in and out and announces the area that is chosen. In normal play a
 * choice goes through AreaButtonClicked, which folds the tray and raises OnChangeAreaEvent. In the
 * first-play tutorial a choice is only reported to NewbieProgressAction, and the menu button opens
 * the tray but does not close it.
 */
#include "screens/main/AreaMenu.h"

#include "cafe/CameraManager.h"
#include "data/DataModal.h"
#include "engine/tween/Tweens.h"

namespace velvaro {
namespace {

constexpr float kFoldSeconds = .25f;
constexpr int kOpenedReport = 3;
constexpr int kChosenReport = 4;

bool IsNewbie() {
    return DataModal::Instance().ProfileData().Newbie();
}

}  // namespace

VELVARO_COMPONENT(AreaMenu);
void AreaMenu::Describe(ComponentSchema& s) {
    s.Field("buttonImage", &AreaMenu::_buttonImage)
        .Field("areaMenuLayout", &AreaMenu::_areaMenuLayout)
        .Field("areaButtons", &AreaMenu::_areaButtons)
        .Field("iconOnSprites", &AreaMenu::_iconOnSprites)
        .Field("iconOffSprites", &AreaMenu::_iconOffSprites)
        .Handler("OnChangeAreaButtonClicked", &AreaMenu::OnChangeAreaButtonClicked)
        .Handler("OnOpenAreaMenuClicked", &AreaMenu::OnOpenAreaMenuClicked);
}

void AreaMenu::OnCreate() {
    _areaMenuLayout->SetScale({0, 1});
    _areaMenuLayout->SetActive(false);
}

void AreaMenu::OnStart() {
    // This raises OnChangeAreaEvent too, so a listener has to be connected by now to hear the
    // starting area.
    AreaButtonClicked(static_cast<int>(IsNewbie() ? FocusLocation::OutsideArea : FocusLocation::IndoorArea));
}

// Drags, missions and purchases move the camera too. The tray's buttons stay where they are, as the player may be
// about to tap one.
void AreaMenu::OnFrame() {
    const int area = static_cast<int>(CameraManager::Instance()->NowLocation());
    _buttonImage->SetSprite(_iconOnSprites.at(area));
}

void AreaMenu::AreaButtonClicked(int index) {
    _buttonImage->SetSprite(_iconOnSprites.at(index));
    // Only the order among the siblings changes. The list keeps its own, so the indexes stay
    // valid.
    _areaButtons.at(index)->SetAsFirstSibling();
    DisableAreaButtonImages();
    SwitchAreaMenuLayout(false);
    OnChangeAreaEvent.Raise(index);
}

void AreaMenu::DisableAreaButtonImages() {
    for (int i = 0; i < Count(_areaButtons); ++i) _areaButtons[i]->Require<Image>().SetSprite(_iconOffSprites.at(i));
}

void AreaMenu::OnChangeAreaButtonClicked(int index) {
    if (!_isCanClick) return;
    if (!IsNewbie()) return AreaButtonClicked(index);
    // Cleared before the call, so that the callback can set the next one. With none set the tap
    // does nothing.
    if (const auto report = std::exchange(NewbieProgressAction, {})) report(kChosenReport);
}

void AreaMenu::OnOpenAreaMenuClicked() {
    if (!IsNewbie()) return SwitchAreaMenuLayout(!_isOpen);
    if (const auto report = std::exchange(NewbieProgressAction, {})) {
        SwitchAreaMenuLayout(true);
        report(kOpenedReport);
    }
}

void AreaMenu::SwitchAreaMenuLayout(bool show) {
    _isOpen = show;
    if (show) {
        _areaMenuLayout->SetActive(true);
    } else {
        // Choices are refused from the moment folding starts until a later unfolding has ended.
        _isCanClick = false;
    }
    // A tap can reverse the tray halfway, and two tweens must not drive its scale at once.
    _scaleTween.Kill();
    _scaleTween = tween::ScaleX(_areaMenuLayout, show ? 1 : 0, kFoldSeconds).OnComplete(this, [this, show] {
        _isCanClick = show;
        _areaMenuLayout->SetActive(show);
    });
}

}  // namespace velvaro
