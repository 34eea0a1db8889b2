/*
 * Runs the exchange of a chosen cat for a new one, from the choice to the reward. The panel
 * supplies the cat, which Choose stores in _cat and shows in the ball. Gacha then asks for consent
 * if needed, pays, makes the draw, plays the animations and shows the reward. Confirm and
 * OnTipButtonClicked work as a pair over _utcs: one waits for the answer that the other sets.
 */
#include "screens/divination/CatDivination.h"

#include "cafe/avatar/UIRole.h"
#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "screens/divination/CatDivinationView.h"
#include "screens/divination/GachaLayer.h"
#include "screens/rewards/RewardCat.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr float kFadeSeconds = .8f;
constexpr float kShrinkSeconds = 1;
constexpr float kShrunkScale = .02f;
constexpr float kReturnSeconds = 1;
constexpr const char* kNoCatChosen = "尚未選取交換貓咪";

}  // namespace

VELVARO_COMPONENT(CatDivination);
void CatDivination::Describe(ComponentSchema& s) {
    Divination::Describe(s);
    s.Field("role", &CatDivination::_role)
        .Field("roleRoot", &CatDivination::_roleRoot)
        .Field("touchTip", &CatDivination::_touchTip)
        .Field("gachaCat", &CatDivination::_gachaCat)
        .Field("catDivinationView", &CatDivination::_catDivinationView)
        .Field("TipDialog", &CatDivination::_tipDialog)
        .Field("idleName", &CatDivination::_idleName)
        .Field("selectedName", &CatDivination::_selectedName)
        .Field("playName", &CatDivination::_playName)
        .Handler("OnSecletEmployeeClicked", &CatDivination::OnSecletEmployeeClicked)
        .Handler("OnTipButtonClicked", &CatDivination::OnTipButtonClicked);
}

void CatDivination::OnStart() {
    // Kept because Gacha shrinks the root, and ReturnToBall needs the scale to go back to.
    _localScaleTmp = _roleRoot->Scale();
    if (_gachaCat.empty()) Log::Error("未設定 CatDivination 中占卜的 gachaCat");
}

void CatDivination::Enable(bool active) {
    Divination::Enable(active);
    if (!active) return;
    // A choice does not survive switching the machine on again.
    Choose(nullptr);
    SetDivinationReady(_idleName);
}

Task<> CatDivination::OnSecletEmployeeClicked() {
    _catDivinationView->GetNode().SetActive(true);
    SetDivinationReady(_selectedName);
    // Closing the panel yields null and leaves an earlier choice in place, so the alert appears
    // only if no cat was ever chosen.
    if (Cat* cat = co_await _catDivinationView->SelectOne()) Choose(cat);
    if (!_cat) DialogManager::Alert(kNoCatChosen);
}

void CatDivination::Choose(Cat* cat) {
    _cat = cat;
    _role->GetNode().SetActive(cat != nullptr);
    _touchTip->SetActive(cat == nullptr);
    if (cat) _role->ChangeCatSpine(*cat);
}

Task<> CatDivination::Gacha(int ticketCost) {
    if (!_cat) {
        DialogManager::Alert(kNoCatChosen);
        co_return;
    }
    DataModal& data = DataModal::Instance();
    // The question is skipped while teaching or when IsTickFirst is false. A refusal returns
    // before Pay, so it costs nothing.
    if (!IsTeaching() && data.GachaData().IsTickFirst(_gachaCat) && !co_await Confirm()) co_return;
    Pay(ticketCost);
    // The draw is settled before the animations begin, so skipping them cannot change its result.
    data.CatData().GachaNewCat(*_cat, _gachaCat);

    co_await PushTicket();
    // The three run side by side, and the next step waits for the slowest. The skip token cuts the
    // fade and the shrinking short.
    co_await WhenAll(PlayDraw(_playName),
                     tween::Fade(_role->SkeletonGraphic(), 0, kFadeSeconds).CancelOn(SkipToken()).AsTask(),
                     tween::Scale(_roleRoot, kShrunkScale, kShrinkSeconds).CancelOn(SkipToken()).AsTask());
    SetDivinationReady(_selectedName);

    // Not awaited, so that the figure is restored while the reward is on screen.
    Run(ReturnToBall());
    co_await RewardCat::Show(*_cat, GifBoxColor::Pink);
    // Emptied before the call, so the callback can set a successor for the next draw without
    // losing it.
    if (const auto goOn = std::exchange(AfterDivinationRewardDialog, nullptr)) goOn();
}

// Behind the gift box, so that the ball does not give the surprise away.
Task<> CatDivination::ReturnToBall() {
    co_await Delay(kReturnSeconds);
    // Draws the figure again from the cat after the draw, while it is still tiny and faded. Only
    // then do scale and alpha come back.
    Choose(_cat);
    _roleRoot->SetScale(_localScaleTmp);
    _role->SkeletonGraphic().SetAlpha(1);
}

Task<bool> CatDivination::Confirm() {
    // Each question needs a fresh completion, as the last one already holds an answer.
    _utcs = {};
    _tipDialog->SetActive(true);
    co_return co_await _utcs;
}

void CatDivination::OnTipButtonClicked(bool conformCatCanDestroy) {
    _tipDialog->SetActive(false);
    _utcs.Set(conformCatCanDestroy);
}

bool CatDivination::OnBackBtnClicked() {
    if (!_tipDialog->ActiveSelf()) return Divination::OnBackBtnClicked();
    // Going back counts as a refusal. Merely hiding the dialog would leave Gacha waiting for an
    // answer.
    OnTipButtonClicked(false);
    return true;
}

}  // namespace velvaro
