/*
 * Moves through the machines in a ring and runs the draw of the one shown. RefreshGachaButton asks
 * for the price and keeps it in _ticketCost and _isExhausted, and a click on the draw button
 * relies on those two values. They are therefore refreshed at the start, when the ticket count
 * changes, after a flip and after a draw. Flips and draws are coroutines, guarded by _isFliping
 * and by hiding the controls.
 */
#include "screens/divination/GachaView.h"

#include "data/DataModal.h"
#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "screens/ads/ADWatch.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr float kFlipSeconds = .25f;
constexpr int kDebugTickets = 10;

GachaData& Draws() {
    return DataModal::Instance().GachaData();
}

}  // namespace

VELVARO_COMPONENT(GachaView);
void GachaView::Describe(ComponentSchema& s) {
    s.Field("divinations", &GachaView::_divinations)
        .Field("gachaTicketText", &GachaView::_gachaTicketText)
        .Field("gachaTicketCostText", &GachaView::_gachaTicketCostText)
        .Field("gachaTicketFree", &GachaView::_gachaTicketFree)
        .Field("gachaTimeExhausted", &GachaView::_gachaTimeExhausted)
        .Field("CrystalBall", &GachaView::_crystalBall)
        .Field("DisableOnAnimationRunnings", &GachaView::_disableOnAnimationRunnings)
        .Field("gachaTicketIcon", &GachaView::_gachaTicketIcon)
        .Field("debugButton", &GachaView::_debugButton)
        .Field("DefaultIndex", &GachaView::_index)
        .Handler("OnPrevBtnClicked", &GachaView::OnPrevBtnClicked)
        .Handler("OnNextBtnClicked", &GachaView::OnNextBtnClicked)
        .Handler("OnGachaBtnClicked", &GachaView::OnGachaBtnClicked)
        .Handler("OnSkipDivinationAniClicked", &GachaView::OnSkipDivinationAniClicked)
        .Handler("OnAddTicketButtonClicked", &GachaView::OnAddTicketButtonClicked)
        .Handler("DebugUse_OnAddGachaTickets", &GachaView::DebugUse_OnAddGachaTickets);
}

void GachaView::OnStart() {
    // The starting page comes from the scene's data, so one past the last machine is replaced by
    // the first.
    if (_index >= Count(_divinations)) {
        Log::Error("頁碼超出可顯示頁面");
        _index = 0;
    }
    for (int page = 0; page < Count(_divinations); ++page) _divinations[page]->Enable(page == _index);
    _debugButton->SetActive(Build::HasDebugControls());
    // Runs before the handler is connected; the refresh below shows whatever it changed.
    Draws().CheckNewDay();
    Draws().OnGachaTicketChange.Connect(this, &GachaView::RefreshGachaButton);
    RefreshGachaButton();
}

void GachaView::RefreshGachaButton() {
    ShowTickets();
    // The call also writes the price. False means no draws are left, true with 0 means a free
    // draw, and true with 3 shows a price of 3. Just one of the three displays is on at a time.
    _isExhausted = !Draws().TryGetGachaCost(Machine().GachaType(), _ticketCost);
    const bool priced = !_isExhausted && _ticketCost != 0;
    _gachaTimeExhausted->SetActive(_isExhausted);
    _gachaTicketFree->SetActive(!_isExhausted && !priced);
    _gachaTicketCostText->GetNode().Parent()->SetActive(priced);
    if (priced) _gachaTicketCostText->SetText(std::to_string(_ticketCost));
}

Task<> GachaView::FlipAsync(int step) {
    if (_isFliping) co_return;
    // Machine() goes by _index, so the old machine has to be switched off before the index moves
    // and the new one switched on after it.
    Machine().Enable(false);
    _isFliping = true;
    // Adding the count keeps the remainder from going negative. With three machines, going back
    // from 0 gives (0 - 1 + 3) % 3 = 2, and going on from 2 gives 6 % 3 = 0.
    _index = (_index + step + Count(_divinations)) % Count(_divinations);

    Node& ball = _crystalBall->GetNode();
    // The pages share one ball, so a copy plays the part of the old one. It is made, and given the
    // current animation, before Enable(true) lets the new machine change the ball's look. With a
    // step of 1 on a screen 1080 wide, the real ball slides from 1080 to 0 while the copy goes to
    // -1080.
    Node& leaving = Clone(ball, *ball.Parent());
    leaving.Require<SkeletonGraphic>().SetAnimation(_crystalBall->CurrentAnimationName(), false);
    const float distance = Screen::Size().x * static_cast<float>(step);
    ball.SetLocalPosition({distance, 0});
    Machine().Enable(true);
    co_await tween::Sequence(this)
        .Append(tween::LocalMoveX(ball, 0, kFlipSeconds))
        .Join(tween::LocalMoveX(leaving, -distance, kFlipSeconds));
    leaving.Destroy();

    _isFliping = false;
    RefreshGachaButton();
}

Task<> GachaView::OnGachaBtnClicked() {
    // During a flip the price is still that of the other machine.
    if (_isExhausted || _isFliping) co_return;
    // A balance equal to the price is enough, and a free draw passes with no tickets at all.
    if (Draws().GachaTickets() < _ticketCost) {
        // Started without waiting, so the alert appears along with the offer of more tickets.
        Run(OnAddTicketButtonClicked());
        DialogManager::Alert("您的占卜券不足");
        co_return;
    }
    ShowControls(false);
    co_await Machine().Gacha(_ticketCost);
    // The draw may have changed the price or used up the last one, so the button is updated before
    // the controls return.
    RefreshGachaButton();
    ShowControls(true);
}

Task<> GachaView::OnAddTicketButtonClicked() {
    co_await ADWatch::ShowADGacha(_gachaTicketIcon->Position());
    ShowTickets();
}

void GachaView::DebugUse_OnAddGachaTickets() {
    // Tested here as well as in OnStart, so the handler adds nothing in a build without debug
    // controls, however it is reached.
    if (Build::HasDebugControls()) Draws().AddGachaTickets(kDebugTickets);
}

void GachaView::ShowTickets() {
    _gachaTicketText->SetText(std::to_string(Draws().GachaTickets()));
}

void GachaView::ShowControls(bool show) {
    for (const Ref<Node>& control : _disableOnAnimationRunnings) control->SetActive(show);
}

}  // namespace velvaro
