/*
 * Keeps the coin counter in step with the balance, and animates rewards and copies of the main
 * screen's buttons. The counter starts at the current balance and then rolls from the old to the
 * new amount at each money signal. The static tasks work on the node they are given and end with
 * its animation, so a caller can await them one after another.
 */
#include "screens/main/MainGameOverlayUI.h"

#include "cafe/CafeLinks.h"
#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "engine/scene/Template.h"
#include "engine/tween/LoopMotion.h"
#include "engine/tween/Tweens.h"
#include "screens/main/MainGameUI.h"

namespace velvaro {
namespace {

constexpr float kRollSeconds = 2;

}  // namespace

VELVARO_COMPONENT(MainGameOverlayUI);
void MainGameOverlayUI::Describe(ComponentSchema& s) {
    s.Field("MoneyRoot", &MainGameOverlayUI::MoneyRoot)
        .Field("moneyText", &MainGameOverlayUI::_moneyText)
        .Field("MoneyButton", &MainGameOverlayUI::MoneyButton);
}

void MainGameOverlayUI::OnCreate() {
    SetInstance(this);
    CafeLinks::Instance().MainGameOverlayUI = &GetNode();
    CafeLinks::Instance().MoneyButton = MoneyButton;
    DataModal::Instance().ProfileData().OnMoneyUpdateWithBefore.Connect(
        this, [this](int before, int after) { _moneyText->SetNumber(before, after, kRollSeconds); });
}

void MainGameOverlayUI::OnStart() {
    const int balance = DataModal::Instance().ProfileData().Money();
    // The same number at both ends and no duration show the balance at once, without a roll.
    _moneyText->SetNumber(balance, balance, 0);
}

void MainGameOverlayUI::ShowMoney(bool show) {
    // Does nothing while there is no overlay.
    if (Instance()) Instance()->MoneyRoot->SetActive(show);
}

Node& MainGameOverlayUI::InstantiateButton(MainGameButton btn, Node& parent) {
    const Node& original = MainGameUI::Instance()->ButtonOf(btn).GetNode();
    // Made beside the original first and moved afterwards, so that the copy has the original's
    // place before it changes parent.
    Node& copy = Clone(original, *original.Parent());
    copy.SetName(original.Name() + "Copy");
    copy.SetParent(parent, true);
    copy.Require<Button>().SetEnabled(false);
    // A loop still running would fight the tweens that move or scale the copy.
    for (LoopMotion* motion : copy.GetAllInChildren<LoopMotion>(true)) motion->SetEnabled(false);
    return copy;
}

Task<> MainGameOverlayUI::FlyObject(Ref<Node> go, const Node& target, float duration, float finalScale) {
    // The position is read once, so a target that moves later is not followed.
    return FlyObject(go, target.Position(), duration, finalScale);
}

Task<> MainGameOverlayUI::FlyObject(Ref<Node> go, Vec2 worldPosition, float duration, float finalScale) {
    // The place and scale at this moment are what the object returns to after the flight.
    const Vec2 position = go->LocalPosition();
    const Vec2 scale = go->Scale();
    AudioManager::PlayOneShot(SoundType::RewardDialogGet, 1);
    // A reward may be sent off while it is still popping in.
    tween::Kill(go);
    co_await WhenAll(tween::Scale(go, finalScale, duration).AsTask(),
                     tween::Move(go, worldPosition, duration).SetEase(Ease::OutQuad).AsTask());
    // The object may have been destroyed during the flight.
    if (!go) co_return;
    go->SetActive(false);
    go->SetLocalPosition(position);
    go->SetScale(scale);
}

Task<> MainGameOverlayUI::PopOutButton(Ref<Node> btnGo, float duration) {
    btnGo->SetScale(0);
    // OutBack shoots past full size before it settles at 1.
    co_await tween::Scale(btnGo, 1.f, duration).SetEase(Ease::OutBack, 6);
}

Task<> MainGameOverlayUI::PopInButton(Ref<Node> btnGo, float duration) {
    // InBack swells the button a little before it shrinks. The node ends at scale 0 but stays
    // active.
    co_await tween::Scale(btnGo, 0.f, duration).SetEase(Ease::InBack, 5);
}

}  // namespace velvaro
