/*
 * Plays the logo, connects, and goes on to the game once the login has come through. The socket's
 * signals pass stages to UpdateLoadingProgress, which sets a target that OnFrame moves the bar
 * towards; the last stage waits for a full bar and then changes the scene. _progressLoaded is the
 * turning point: once it is set, further stages, failures and repeated reports are ignored.
 */
#include "screens/login/LoginScene.h"

#include "data/analytics/LogEventHelper.h"
#include "data/profile/ProfileData.h"
#include "data/storage/SavedPrefsEx.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tweens.h"
#include "platform/StoredSettings.h"
#include "platform/Window.h"

namespace velvaro {
namespace {

// Looked up by the stage's value minus one, so the stage with value 2 aims at .3. The last stage
// has to aim at 1, as the change of scene waits for the bar to get there.
constexpr std::array kStageTargets{.15f, .3f, .45f, 1.f};
constexpr float kIconTravel = 350;

// A player who has not finished the first-play tutorial begins it afresh.
void WipeUnfinishedFirstRun() {
    if (!ProfileData::StoredNewbie()) return;
    // Read before the wipe, which would take it along. With -1 there is none to put back.
    const int rid = SocketManager::RID();
    Log::Warning("Newbie, SavedPrefs.DeleteAll() except RID: {}", rid);
    StoredSettings::DeleteAll();
    if (rid != -1) SocketManager::SetRID(rid);
    // The server knows the player by the id that logged in, which no later launch may derive again: one kept from an
    // earlier version, or a random one.
    if (!SocketManager::UUID().empty()) StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, SocketManager::UUID());
}

}  // namespace

VELVARO_COMPONENT(LoginScene);
void LoginScene::Describe(ComponentSchema& s) {
    s.Field("RetryDialog", &LoginScene::_retryDialog)
        .Field("RetryButton", &LoginScene::_retryButton)
        .Field("logo", &LoginScene::_logo)
        .Field("progressBar", &LoginScene::_progressBar)
        .Field("progressIcon", &LoginScene::_progressIcon)
        .Handler("RetryButton_Clicked", &LoginScene::RetryButton_Clicked);
}

void LoginScene::OnStart() {
    SocketManager& socket = *SocketManager::Instance();
    socket.OnLoginWithRID.Connect(this, &LoginScene::OnProgressLoaded);
    socket.OnGetProxyFailed.Connect(this, &LoginScene::OnGetProxyFailed);
    socket.OnSocketClosed.Connect(this, &LoginScene::OnGetProxyFailed);
    socket.OnLoadingProgress.Connect(this, &LoginScene::OnLoadingProgress);
    // A login that ends after this scene has gone starts analytics too.
    socket.OnLoggedIn.Connect(&socket, [] { LogEventHelper::Init(); });
    SavedPrefsEx::Instance()->OnProgressLoaded.Connect(this, &LoginScene::OnProgressLoaded);
    Window::KeepScreenAwake();
    _retryDialog->SetActive(false);
    Run(ShowLogoAndConnect());
}

Task<> LoginScene::ShowLogoAndConnect() {
    // Join runs the fade alongside the first scaling, so all this lasts .5 + .13 + .13 + .14 = .9
    // seconds, and connecting starts only then.
    co_await tween::Sequence(this)
        .AppendInterval(.5f)
        .Append(tween::Scale(_logo, 1.2f, .13f))
        .Join(tween::Fade(_logo->Require<Image>(), 1, .13f))
        .Append(tween::Scale(_logo, .8f, .13f))
        .Append(tween::Scale(_logo, 1.f, .14f));
    SocketManager::Instance()->StartConnect();
    OnLoadingProgress(LoadingProgress::StartConnectSocket);
}

void LoginScene::OnLoadingProgress(LoadingProgress stage) {
    // A late stage would pull the target back below 1, and the wait for a full bar might not end.
    if (!_progressLoaded) Run(UpdateLoadingProgress(stage));
}

void LoginScene::OnProgressLoaded() {
    if (std::exchange(_progressLoaded, true)) return;
    WipeUnfinishedFirstRun();
    Run(UpdateLoadingProgress(LoadingProgress::SavedPrefsExOnLoginSuccess));
}

Task<> LoginScene::UpdateLoadingProgress(LoadingProgress stage) {
    _progressTime = 0;
    _progressNum = kStageTargets.at(static_cast<size_t>(stage) - 1);
    if (stage != LoadingProgress::SavedPrefsExOnLoginSuccess) co_return;
    co_await WaitUntil([this] { return _progressBar->Value() >= 1; });
    Stage::Current().LoadScene("GameScene");
}

void LoginScene::OnFrame() {
    if (_progressTime >= 1) return;
    _progressTime += Clock::DeltaTime();
    // Each frame starts from the bar's present value, so a new target causes no jump. At .5
    // seconds a frame closes half of the remaining gap, and at 1 second the bar is set to the
    // target exactly.
    _progressBar->SetValue(_progressTime < 1 ? Lerp(_progressBar->Value(), _progressNum, _progressTime) : _progressNum);
    // A value of 0 puts the icon at -175, .5 at 0 and 1 at 175.
    _progressIcon->SetLocalPosition({(Clamp01(_progressBar->Value()) - .5f) * kIconTravel, 0});
}

void LoginScene::OnGetProxyFailed() {
    if (_progressLoaded) return;
    _retryDialog->SetActive(true);
    _retryButton->SetInteractable(true);
    _retryButton->GetNode().SetActive(true);
}

void LoginScene::RetryButton_Clicked() {
    // The button stays off until the next failure turns it on, so more taps cannot start further
    // connections.
    _retryButton->SetInteractable(false);
    SocketManager::Instance()->StartConnect();
}

}  // namespace velvaro
