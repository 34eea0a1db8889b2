/*
 * Turns taps on the cafe's feature buttons into pushed screens and links the buttons with the rest
 * of the game. Most handlers first test for the first-play tutorial, and some also pass through
 * MayPass, which asks the guide missions. They then either call Open, or Run a coroutine that
 * awaits the layer and works on it. OnCreate does the wiring: camera moves, star celebrations, red
 * dots and requests from CafeLinks arrive through signals connected there. NewbieProgressAction is
 * the one way in which taps reach the tutorial from here.
 */
#include "screens/main/MainGameUI.h"

#include "cafe/CafeLinks.h"
#include "cafe/CameraManager.h"
#include "cafe/offline/OfflineEarningsLayer.h"
#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "data/common/RedDotEventSender.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tweens.h"
#include "screens/ads/ADWatch.h"
#include "screens/common/Employee.h"
#include "screens/facility/FacilityLayer.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/menu/ResearchLayer.h"
#include "screens/merge/MergeGameLayer.h"
#include "screens/rating/CustomerReviewLayer.h"
#include "screens/rating/StarRatingLayer.h"
#include "screens/rewards/DialogRewardPresenter.h"
#include "screens/rewards/RewardStarRating.h"
#include "screens/story/BriselLayer.h"
#include "screens/wardrobe/AvatarPageView.h"
#include "screens/wardrobe/ClothesLayer.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using Gate = GuideMissionActionType;

constexpr int kFacilityReport = 1;
constexpr int kMissionReport = 9;
// This is compared with the tutorial's progress, while the two values above are what the hook is
// given.
constexpr int kMissionStep = 10;

bool IsNewbie() {
    return DataModal::Instance().ProfileData().Newbie();
}

// A gate that is shut says so; in the tutorial nothing is said.
bool MayPass(Gate gate, std::string toast) {
    if (IsNewbie()) return false;
    if (MainGameUI::IsMissionFirstEnabled(gate)) return true;
    DialogManager::Alert(std::move(toast));
    return false;
}

// For screens that need nothing set once they are loaded. Handlers with work to do on the layer,
// or after its push, await OnClickedAsync instead.
void Open(std::string path, GameRecordEvent click) {
    PushScene::Open(std::move(path));
    LogEventHelper::qm_game_record(click);
}

void Bounce(Node& button) {
    // A second press can come while the first punch still runs. Without the stop and the reset to
    // 1, the new punch would start from whatever scale the old one had reached.
    tween::Kill(&button);
    button.SetScale(1);
    tween::PunchScale(button, .2f, .4f);
}

}  // namespace

VELVARO_COMPONENT(MainGameUI);
void MainGameUI::Describe(ComponentSchema& s) {
    s.Field("InfoUIRoot", &MainGameUI::InfoUIRoot)
        .Field("ShowUIButton", &MainGameUI::ShowUIButton)
        .Field("AreaMenu", &MainGameUI::AreaMenu)
        .Field("StarLevelUI", &MainGameUI::StarLevelUI)
        .Field("SurvayButtonClone", &MainGameUI::SurvayButtonClone)
        .Field("FacilityButton", &MainGameUI::FacilityButton)
        .Field("MenuButton", &MainGameUI::MenuButton)
        .Field("EmployeeButton", &MainGameUI::EmployeeButton)
        .Field("ClosetButton", &MainGameUI::ClosetButton)
        .Field("ResearchButton", &MainGameUI::ResearchButton)
        .Field("SynthesisButton", &MainGameUI::SynthesisButton)
        .Field("CollectionButton", &MainGameUI::CollectionButton)
        .Field("StoryButton", &MainGameUI::StoryButton)
        .Field("ReviewButton", &MainGameUI::ReviewButton)
        .Field("debugButton", &MainGameUI::_debugButton)
        .Handler("OnFacilityButtonClicked", &MainGameUI::OnFacilityButtonClicked)
        .Handler("OnMenuButtonClicked", &MainGameUI::OnMenuButtonClicked)
        .Handler("OnEmpolyeeButtonClicked", &MainGameUI::OnEmpolyeeButtonClicked)
        .Handler("OnClosetButtonClicked", &MainGameUI::OnClosetButtonClicked)
        .Handler("OnResearchButtonClicked", &MainGameUI::OnResearchButtonClicked)
        .Handler("OnDepositaryButtonClicked", &MainGameUI::OnDepositaryButtonClicked)
        .Handler("OnCollectionButtonClicked", &MainGameUI::OnCollectionButtonClicked)
        .Handler("OnStoreButtonClicked", &MainGameUI::OnStoreButtonClicked)
        .Handler("OnCustomerReviewButtonClicked", &MainGameUI::OnCustomerReviewButtonClicked)
        .Handler("OnGachaButtonClicked", &MainGameUI::OnGachaButtonClicked)
        .Handler("OnLevelStarButtonClicked", &MainGameUI::OnLevelStarButtonClicked)
        .Handler("OnMissionButtonClicked", &MainGameUI::OnMissionButtonClicked)
        .Handler("OnSettingButtonClicked", &MainGameUI::OnSettingButtonClicked)
        .Handler("OnAddMoneyADButtonClicked", &MainGameUI::OnAddMoneyADButtonClicked)
        .Handler("OnHideButtonClicked", &MainGameUI::OnHideButtonClicked)
        .Handler("OnShowUIButtonClicked", &MainGameUI::OnShowUIButtonClicked)
        .Handler("OnDebugSceneChangeClicked", &MainGameUI::OnDebugSceneChangeClicked);
}

// The signals connected here bring in what does not start with a tap on this screen's own buttons.
void MainGameUI::OnCreate() {
    SetInstance(this);
    RewardPresenter::Install(std::make_unique<DialogRewardPresenter>());
    AreaMenu->OnChangeAreaEvent.Connect(this, &MainGameUI::OnChangeAreaEvent);
    // CelebrateStarLevel is a coroutine, so the lambda hands it to Run, and the signal does not
    // wait for the celebration.
    DataModal::Instance().StarRatingData().OnStarRatingUp.Connect(
        this, [this](const auto& previous, const auto& now) { Run(CelebrateStarLevel(previous, now)); });
    _debugButton->SetActive(Build::HasDebugControls());

    CafeLinks& cafe = CafeLinks::Instance();
    // The layer functions are connected without a layer object, so these notices are handled while
    // those screens are closed.
    cafe.OnAddReview.Connect(this, CustomerReviewLayer::AddReview);
    cafe.OnRedDotNotify.Connect(this, CustomerReviewLayer::RedDotNotify);
    cafe.OnRedDotNotify.Connect(this, ResearchLayer::RedDotNotify);
    cafe.OnRedDotNotify.Connect(this, MergeGameLayer::RedDotNotify);
    cafe.ReviewButton = &ReviewButton->GetNode();
    cafe.SynthesisButton = &SynthesisButton->GetNode();
    cafe.OnStoryCollectionClicked.Connect(this, &MainGameUI::OnStoryCollectionClicked);
    cafe.OnOpenOfflineEarningsLayer.Connect(this, &MainGameUI::OnOpenOfflineEarningsLayer);
    cafe.OnSynthesisButtonPressed.Connect(this, [this] { Bounce(SynthesisButton->GetNode()); });
}

void MainGameUI::OnPause(bool paused) {
    // Only the change to paused saves; the call with false does nothing.
    if (paused) DataModal::Instance().GuideMissionData().SaveHistory(true);
}

Task<Ref<Node>> MainGameUI::OnClickedAsync(std::string path) {
    return PushScene::LoadPushLayerAndPush(std::move(path));
}

// Static, so that MayPass, a free function, can ask without an instance.
bool MainGameUI::IsMissionFirstEnabled(GuideMissionActionType type) {
    return DataModal::Instance().GuideMissionData().IsMissionFirstEnabled(type);
}

Button& MainGameUI::ButtonOf(MainGameButton button) const {
    switch (button) {
        case MainGameButton::Facility: return *FacilityButton;
        case MainGameButton::Menu: return *MenuButton;
        case MainGameButton::Employee: return *EmployeeButton;
        case MainGameButton::Closet: return *ClosetButton;
        case MainGameButton::Research: return *ResearchButton;
        case MainGameButton::Synthesis: return *SynthesisButton;
        case MainGameButton::Collection: return *CollectionButton;
        case MainGameButton::Story: return *StoryButton;
        case MainGameButton::Review: return *ReviewButton;
        case MainGameButton::Survay: return *SurvayButtonClone;
        // The return type is a reference and has no empty value to give back, so an unmatched
        // button throws. The text says that there is no such button.
        default: throw std::invalid_argument("沒有這個按鈕");
    }
}

void MainGameUI::OnFacilityButtonClicked() {
    if (!IsNewbie()) return Run(OpenFacilities());
    // The copy keeps the callable alive while it runs, even if the call resets
    // NewbieProgressAction.
    if (const auto report = NewbieProgressAction) report(kFacilityReport);
}

Task<> MainGameUI::OpenFacilities() {
    const Ref<Node> layer = co_await OnClickedAsync("UILayer/FacilityLayer");
    // The location is read after the await, so the tab matches where the camera is once the layer
    // has loaded. The dot is cleared and the click recorded after that, not at the tap.
    layer->Require<FacilityLayer>().SetFacilityLayerTab(CameraManager::Instance()->NowLocation());
    RedDotEventSender::Trigger(RedDotType::Facility, false);
    LogEventHelper::qm_game_record(GameRecordEvent::facility_click);
}

// There is no guide mission gate here: once the tutorial is over the menu opens, and before that
// the tap is dropped without a message. The collection, story and review buttons work the same
// way.
void MainGameUI::OnMenuButtonClicked() {
    if (!IsNewbie()) Open("UILayer/OrderMenu/OrderMenuLayer", GameRecordEvent::order_menu_click);
}

void MainGameUI::OnEmpolyeeButtonClicked() {
    if (MayPass(Gate::FinishPositionTutorial, "職位功能還沒開放")) Run(OpenJobs());
}

Task<> MainGameUI::OpenJobs() {
    // The layer needs no setup, so the result is dropped; the await only holds back the red dot
    // and the record until the push is done.
    co_await OnClickedAsync("UILayer/JobEmployeeLayer");
    RedDotEventSender::Trigger(RedDotType::JobEmployee, false);
    LogEventHelper::qm_game_record(GameRecordEvent::job_employee_click);
}

void MainGameUI::OnClosetButtonClicked() {
    if (!MayPass(Gate::FinishDressUpTutorial, "貓咪功能還沒開放")) return;
    // Recorded here and not in OpenWardrobe, which is public and can also be started for a given
    // cat without a tap on this button.
    LogEventHelper::qm_game_record(GameRecordEvent::cat_clothes_click);
    Run(OpenWardrobe());
}

// The picker waits under the wardrobe for the next choice.
Task<> MainGameUI::OpenWardrobe(const Cat* firstCat) {
    // Loading and pushing are separate steps here, so that the picker has its extra before the
    // layer is pushed.
    const Ref<Node> layer = co_await PushScene::LoadPushLayerAsync("UILayer/ClothesEmployeeLayer");
    const Ref<UI::Employee> picker = layer->GetInChildren<UI::Employee>();
    picker->SetExtra(layer->Get<UI::IEmployeeExtra>());
    PushScene::PushLayer(layer);
    // The Ref is tested again on each round, because the awaits in the loop leave time for the
    // picker to go away.
    while (picker) {
        // The given cat is used once. With a cat, round one skips the picker and opens that cat's
        // wardrobe, and round two finds null and asks the picker. Without one, the picker is asked
        // at once. A null choice ends the loop.
        const Cat* cat = std::exchange(firstCat, nullptr);
        if (!cat) cat = co_await picker->SelectOne(false);
        if (!cat) break;
        const Ref<Node> wardrobe = co_await PushScene::LoadPushLayerAsync("UILayer/ClothesLayer");
        wardrobe->Require<ClothesLayer>().SetCatSerial(cat->Serial());
        // Connected before the push, so that a rename in the wardrobe reaches the picker lying
        // beneath it.
        wardrobe->GetInChildren<AvatarPageView>()->EventRenameEndEdit.Connect(&*picker, &UI::Employee::SetData);
        // Nothing waits for the wardrobe to close. The loop goes straight back to SelectOne, which
        // stays pending until the next choice.
        PushScene::PushLayer(wardrobe);
    }
}

void MainGameUI::OnResearchButtonClicked() {
    if (MayPass(Gate::FinishCombineTutorial, "研發功能還沒開放"))
        Open("UILayer/ResearchLayer", GameRecordEvent::research_click);
}

// Shares its gate with the research button, so both features open at the same point of the guide
// missions; only the message differs.
void MainGameUI::OnDepositaryButtonClicked() {
    if (MayPass(Gate::FinishCombineTutorial, "合成功能還沒開放"))
        Open("UILayer/MergeGameLayer", GameRecordEvent::merge_click);
}

void MainGameUI::OnCollectionButtonClicked() {
    if (!IsNewbie()) Open("UILayer/CollectionBookLayer", GameRecordEvent::collection_book_click);
}

void MainGameUI::OnStoreButtonClicked() {
    if (!IsNewbie()) Open("UILayer/StoryChapterLayer", GameRecordEvent::story_click);
}

void MainGameUI::OnCustomerReviewButtonClicked() {
    if (!IsNewbie()) Open("UILayer/CustomerReviewLayer", GameRecordEvent::comment_click);
}

void MainGameUI::OnGachaButtonClicked() {
    if (MayPass(Gate::FinishDivineDressTutorial, "占卜功能還沒開放"))
        Open("UILayer/GachaLayer", GameRecordEvent::gacha_click);
}

void MainGameUI::OnLevelStarButtonClicked() {
    if (MayPass(Gate::FinishStarLevelTutorial, "星級功能還沒開放")) Run(OpenStarRating());
}

Task<> MainGameUI::OpenStarRating() {
    const Ref<Node> layer = co_await OnClickedAsync("UILayer/StarRatingLayer");
    // OpenView belongs to the layer's component, so it can be called only after the await has
    // delivered the node.
    layer->Require<StarRatingLayer>().OpenView(false);
}

void MainGameUI::OnMissionButtonClicked() {
    if (!IsNewbie()) return Open("UILayer/GuideMissionLayer", GameRecordEvent::guide_mission_click);
    // The tutorial clears its hook from inside it.
    const auto report = NewbieProgressAction;
    const CafeTutorial* tutorial = CafeLinks::Instance().NewbieManager;
    // The hook must be set, a tutorial must exist, and its progress must be exactly 10; only then
    // is 9 reported. At progress 9 or 11 the tap does nothing.
    if (report && tutorial && tutorial->Progress() == kMissionStep) report(kMissionReport);
}

void MainGameUI::OnSettingButtonClicked() {
    if (!IsNewbie()) PushScene::Open("UILayer/SettingsLayer");
}

void MainGameUI::OnAddMoneyADButtonClicked() {
    if (!IsNewbie()) Run(ADWatch::ShowADMoney());
}

void MainGameUI::OnOpenOfflineEarningsLayer(std::function<void(bool)> callback) {
    // During the tutorial the request is dropped and the callback is not called.
    if (!IsNewbie()) Run(OpenOfflineEarnings(std::move(callback)));
}

// The callback is taken by value, so the coroutine holds it while the layer loads and then moves
// it into the layer.
Task<> MainGameUI::OpenOfflineEarnings(std::function<void(bool)> callback) {
    const Ref<Node> layer = co_await OnClickedAsync("UILayer/OfflineEarningsLayer");
    layer->Require<OfflineEarningsLayer>().CloseCallBack = std::move(callback);
}

void MainGameUI::OnStoryCollectionClicked(std::string storySectionID) {
    BriselLayer::Open(std::move(storySectionID));
}

void MainGameUI::OnHideButtonClicked() {
    if (!IsNewbie()) ShowButtons(false);
}

// Has no tutorial test, because OnStart calls it to set the first state. With a test, a new
// player's screen would start without that state being applied.
void MainGameUI::OnShowUIButtonClicked() {
    ShowButtons(true);
}

// The show button is the opposite of the rest, so one of the two is there at any time. The money
// display belongs to the overlay and not to InfoUIRoot, so it has to be switched separately.
void MainGameUI::ShowButtons(bool show) {
    ShowUIButton->SetActive(!show);
    InfoUIRoot->SetActive(show);
    MainGameOverlayUI::ShowMoney(show);
}

void MainGameUI::OnDebugSceneChangeClicked() {
    Stage::Current().LoadScene("DebugScene");
}

void MainGameUI::OnChangeAreaEvent(int index) {
    const auto location = static_cast<FocusLocation>(index);
    // Relies on Kitchen being the lowest and OutsideArea the highest location. An index outside
    // that range is ignored, and a location added past either end would be too until the bounds
    // are changed.
    if (location < FocusLocation::Kitchen || location > FocusLocation::OutsideArea) return;
    CameraManager::Instance()->MoveToLocation(location, false);
}

// The details are taken by value, as the signal's references need not outlive a suspension. The
// badge changes first, then the reward is shown, and the guide mission is told only when the
// reward has finished.
Task<> MainGameUI::CelebrateStarLevel(StarLevelInfoDetail previous, StarLevelInfoDetail now) {
    StarLevelUI->UpdateLevel();
    co_await RewardStarRating::Show(std::move(previous), std::move(now));
    DidGuideMission(GuideMissionActionType::StarLevelUp);
}

}  // namespace velvaro
