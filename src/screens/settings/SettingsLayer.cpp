/*
 * Runs the settings screen around the Settings component: the back key, the press sequence and the
 * developer actions. Presses of L and R gather in _sequence until they equal the deployment's
 * DevSequence, which shows the debug panel. Where the build has no debug controls, that panel and
 * the debug buttons are destroyed at creation.
 */
#include "screens/settings/SettingsLayer.h"

#include "data/DataModal.h"
#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "platform/Deployment.h"
#include "platform/StoredSettings.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr int kDebugCoins = 1'000'000;
constexpr int kDebugTickets = 100;

}  // namespace

VELVARO_COMPONENT(SettingsLayer);
void SettingsLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("settings", &SettingsLayer::_settings)
        .Field("debugPanel", &SettingsLayer::_debugPanel)
        .Field("debugButtons", &SettingsLayer::_debugButtons)
        .Handler("OnBackBtnClicked", &SettingsLayer::OnBackBtnClicked)
        .Handler("OnLTButtonPressed", &SettingsLayer::OnLTButtonPressed)
        .Handler("OnRTButtonPressed", &SettingsLayer::OnRTButtonPressed)
        .Handler("AddMoney", &SettingsLayer::AddMoney)
        .Handler("AddTicket", &SettingsLayer::AddTicket)
        .Handler("GetAllClothes", &SettingsLayer::GetAllClothes)
        .Handler("OnOneForAllClicked", &SettingsLayer::OnOneForAllClicked)
        .Handler("OnDeleteAccountSceneClicked", &SettingsLayer::OnDeleteAccountSceneClicked);
}

void SettingsLayer::OnCreate() {
    if (Build::HasDebugControls()) return;
    _debugButtons->Destroy();
    _debugPanel->Destroy();
}

void SettingsLayer::OnKeyBackPressed() {
    // A press that closes an open panel stops there; the base class handles it only when none was
    // open.
    if (!_settings->ClosePanel()) BackKeyLayer::OnKeyBackPressed();
}

// Between presses _sequence is a prefix of the target. If the target were LRR, a second L would
// give LL, which is no prefix, so only the last L is kept; an R as the first press would leave the
// sequence empty.
void SettingsLayer::Press(char side) {
    const std::string& targetSequence = Deployment::Current().DevSequence;
    _sequence += side;
    if (_sequence == targetSequence) return ActivateDeveloperMode();
    if (!targetSequence.starts_with(_sequence)) _sequence.assign(targetSequence.starts_with(side) ? 1 : 0, side);
}

void SettingsLayer::ActivateDeveloperMode() {
    Log::Info("Developer Mode Activated!");
    // Showing the panel again takes the whole sequence from its start.
    _sequence.clear();
    _debugPanel->SetActive(true);
}

void SettingsLayer::AddMoney() {
    ProfileData& profile = DataModal::Instance().ProfileData();
    const int before = profile.Money();
    profile.AddMoney(kDebugCoins, "Debug作弊修改");
    Log::Info("金額更動 {} => {}, (+{})", before, profile.Money(), kDebugCoins);
}

void SettingsLayer::AddTicket() {
    // The sum stops at the limit of int instead of overflowing. It is written to storage as text,
    // so 5 tickets become 105,0, and the loaded GachaData is not set here.
    const int tickets = SaturatingAdd(DataModal::Instance().GachaData().GachaTickets(), kDebugTickets);
    StoredSettings::SetString(GachaData::GetStoragePath(GachaData::GACHA_DATA), fmt::format("{},0", tickets));
}

void SettingsLayer::GetAllClothes() {
    ClothesData& clothes = DataModal::Instance().ClothesData();
    // The fragments are added first, so that the text in the alert is fetched after the change.
    clothes.AddAllClothesFragments10();
    DialogManager::Alert(clothes.GetAllClothes());
}

void SettingsLayer::OnOneForAllClicked() {
    AddMoney();
    AddTicket();
    GetAllClothes();
}

void SettingsLayer::OnDeleteAccountSceneClicked() {
    // Only loads another scene; nothing is deleted here.
    Stage::Current().LoadScene("DebugScene");
}

}  // namespace velvaro
