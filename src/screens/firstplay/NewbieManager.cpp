/*
 * Runs the tutorial as an exchange between the script and the game. OnScriptTag keeps the script's
 * resume function, counts the tag in _progress and sets up the player's task. The answer comes
 * back through NewbieProgressCallback, which either resumes the script or starts the next part of
 * the task. _progress also selects the area to clean and the place to visit, so the order of the
 * script's tags, the step constants and StarterCafe's table must agree.
 */
#include "screens/firstplay/NewbieManager.h"

#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/GamePrefabs.h"
#include "cafe/facilities/FacilityItemManager.h"
#include "cafe/facilities/FacilityPieces.h"
#include "cafe/offline/OfflineEarnings.h"
#include "cafe/sound/AudioManager.h"
#include "cafe/tables/TableManager.h"
#include "data/DataModal.h"
#include "data/common/UtilsClass.h"
#include "dialogue/Tutorial.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselHand.h"
#include "dialogue/overlays/BriselMask.h"
#include "engine/async/Completion.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/navigation/PathFollower.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/video/VideoPlayer.h"
#include "screens/firstplay/NewbieDrag.h"
#include "screens/firstplay/StarterCafe.h"
#include "screens/main/MainGameUI.h"
#include "screens/rewards/RewardNewbieFood.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using enum D0FunnelEvent;
using LogEventHelper::qm_d0_funnel;

// The steps in which the area menu leads into the lobby, and out to the street.
constexpr int kLobbyStep = 2;
constexpr int kStreetStep = 7;
constexpr float kHighlightMargin = 5;

// Aims hand, mask and click-through at one target, the last two with the same margin. The hand and
// the mask go away through the callback given to the click-through.
void BriselClickHandMask(const BriselTarget& target, bool unblockAfterTap) {
    const auto hide = [] {
        BriselHand::Instance()->Hide();
        BriselMask::Instance()->Hide();
    };
    BriselHand::Instance()->SetPosition(target);
    BriselClickThrough::Instance()->SetRect(target, hide, kHighlightMargin, unblockAfterTap);
    BriselMask::Instance()->SetMask(target, kHighlightMargin);
}

void HighlightButton(const Node& button) {
    BriselClickHandMask(button.Require<Button>(), true);
}

void HighlightPlace(const Node& place) {
    BriselClickHandMask(place, false);
}

void SetBlocked(bool blocked) {
    BriselClickThrough::Instance()->SetEnable(blocked);
}

GamePoints& Points() {
    return *GamePoints::Instance();
}

}  // namespace

VELVARO_COMPONENT(NewbieManager);
void NewbieManager::Describe(ComponentSchema& s) {
    s.Field("NewbieSkipLayer", &NewbieManager::_newbieSkipLayer)
        .Field("newbieCanvasRect", &NewbieManager::_newbieCanvasRect)
        .Field("cleanAnimation", &NewbieManager::_cleanAnimation)
        .Field("cleanWhitePanel", &NewbieManager::_cleanWhitePanel)
        .Field("editStoreLayer", &NewbieManager::_editStoreLayer)
        .Field("editorInuptField", &NewbieManager::_editorInuptField)
        .Field("storeOpenLayer", &NewbieManager::_storeOpenLayer)
        .Field("arrowMove", &NewbieManager::_arrowMove)
        .Field("swipeHint", &NewbieManager::_swipeHint)
        .Field("doorHint", &NewbieManager::_doorHint)
        .Field("openVideoPlayer", &NewbieManager::_openVideoPlayer)
        .Field("openVideoRoot", &NewbieManager::_openVideoRoot)
        .Handler("OnSkipVideoClicked", &NewbieManager::OnSkipVideoClicked)
        .Handler("OnEditStoreNameClicked", &NewbieManager::OnEditStoreNameClicked);
}

void NewbieManager::OnCreate() {
    CafeLinks::Instance().NewbieManager = this;
    // Each added character is judged by itself, and a null character is returned in place of one
    // that is refused.
    _editorInuptField->onValidateInput = [](const std::string&, int, char32_t added) {
        return UtilsClass::ContainsSpecialCharactersOrEmoji(ToUtf8({&added, 1})) ? U'\0' : added;
    };
    _openVideoPlayer->OnEnd.Connect(this, &NewbieManager::OnVideoEnd);
    // Its backdrop hides the cafe while that is being built, or the film would begin with a flash of it.
    _openVideoRoot->SetActive(DataModal::Instance().ProfileData().Newbie());
}

void NewbieManager::GoNewbieStory() {
    // The camera is held from here until the swipe to the kitchen, and again from there until the
    // story ends.
    CameraManager::Instance()->IsStop = true;
    _newbieSkipLayer->SetActive(true);
    // The handle is kept so that OnVideoEnd can stop the fade before the film has begun.
    _videoFade = tween::Fade(_openVideoPlayer, 1, .25f).OnComplete(this, [this] {
        qm_d0_funnel(d0_video_start);
        _openVideoPlayer->Play();
    });
    _grandpaCat = &Instantiate(GamePrefabs::Instance()->pfGrandpa, *Points().RoleRoot);
    _grandpaCat->SetPosition(Points().NewbieGrandpaOutsideTransform->Position());
}

void NewbieManager::OnSkipVideoClicked() {
    // A skip takes the same way as the film's own end, so it logs d0_video_complete and
    // d0_tutorial_begin before d0_video_skip.
    OnVideoEnd();
    qm_d0_funnel(d0_video_skip);
}

void NewbieManager::OnVideoEnd() {
    // A skip during the quarter second of the fade would otherwise be followed by OnComplete,
    // which would start the film after its root was hidden.
    _videoFade.Kill();
    _openVideoPlayer->Stop();
    _openVideoRoot->SetActive(false);
    _progress = 0;
    qm_d0_funnel(d0_video_complete);
    qm_d0_funnel(d0_tutorial_begin);
    AudioManager::PlayMusic(MusicType::GameBGM, 0, .25f);
    // Stays in force for the whole script, until EndNewbieStory resets it.
    BriselClickThrough::Instance()->SetOutofRangeCallback([] { DialogManager::Alert("請先照著老爺爺的引導做吧！"); });
    LoadNewbieLayer();
}

void NewbieManager::LoadNewbieLayer() {
    if (BriselSystem* script = Tutorial::Start(*this, "NewbieProgress", Tutorial::NextButton::Hidden))
        script->callback = Tutorial::Hook(this, &NewbieManager::OnScriptTag);
}

void NewbieManager::OnScriptTag(const std::string& tag, ResumeScript resume) {
    static const std::map<std::string_view, void (NewbieManager::*)()> kSetUps = {
        {"end_1", &NewbieManager::AskForFacilityButton},   {"end_2-0", &NewbieManager::AskForAreaMenu},
        {"end_2-1", &NewbieManager::AskForFacilityButton}, {"end_3", &NewbieManager::AskForSwipe},
        {"end_4", &NewbieManager::AskForFacilityButton},   {"end_5", &NewbieManager::TeachRecipes},
        {"end_6", &NewbieManager::AskForAreaMenu},         {"end_7", &NewbieManager::AskForStoreName},
        {"end_8", &NewbieManager::AskForRibbon},           {"end_9", &NewbieManager::AskForDoor},
        {"end_10", &NewbieManager::AskForMissionButton},
    };
    const auto setUp = kSetUps.find(tag);
    if (setUp == kSetUps.end()) {
        Log::Error("未處理的tag:{}", tag);
        // The script goes on at once, since no set-up would resume it, and the tag isn't counted.
        return resume();
    }
    // Stored before the set-up runs, because the set-up's task ends in ResumeStory, which needs
    // it.
    _briselNextCallback = std::move(resume);
    // The count differs from the number in the tag, as end_2 comes in two parts: end_2-0 is 2,
    // end_2-1 is 3, end_4 is 5 and end_6 is 7. With end_9 it reaches 10, and end_10 leaves it
    // there.
    if (tag != "end_10") ++_progress;
    (this->*setUp->second)();
}

void NewbieManager::ResumeStory() {
    // The member is emptied before the call, because resuming may lead straight to the next tag,
    // which stores a new function there. It also makes a repeated report harmless to the script:
    // with nothing stored, nothing is called.
    if (const ResumeScript resume = std::exchange(_briselNextCallback, {})) resume();
}

std::function<void(int)> NewbieManager::Reporter() {
    // The hook may outlive this component, so it holds a Ref and tests it at each call. The number
    // must be a value of Report; the shop's 2, for instance, becomes Cleaning.
    return [self = Ref<NewbieManager>(this)](int type) {
        if (self) self->NewbieProgressCallback(static_cast<Report>(type));
    };
}

// Cleaning and AreaMenuOpened start tasks that run on after the return. MissionButton ends the
// tutorial without resuming the script.
void NewbieManager::NewbieProgressCallback(Report type) {
    switch (type) {
        case Report::FacilityButton:
            // Each set-up allows one opening. A second tap finds the flag already cleared and
            // would otherwise push a second shop.
            if (!std::exchange(_canOpenFacility, false)) return;
            qm_d0_funnel(d0_click_設施);
            return PushScene::Open("UILayer/FacilityLayer");
        case Report::Cleaning: return Run(CleanArea());
        case Report::AreaMenuOpened: return Run(AskForAreaEntry());
        case Report::AreaChosen: return ChangeArea();
        case Report::KitchenReached:
            CameraManager::Instance()->IsStop = true;
            _swipeHint->SetActive(false);
            // The arrow's tween loops without end, so hiding the hint would not stop it.
            tween::Kill(_arrowMove);
            return ResumeStory();
        case Report::RecipesShown:
        case Report::StoreNamed:
        case Report::DoorTapped: return ResumeStory();
        case Report::MissionButton:
            MainGameUI::Instance()->NewbieProgressAction = nullptr;
            PushScene::Open("UILayer/GuideMissionLayer");
            EndNewbieStory();
            // The script is closed by Tutorial::End, so the function stored for end_10 is dropped
            // uncalled.
            _briselNextCallback = nullptr;
            return Tutorial::End();
    }
}

// Serves end_1, end_2-1 and end_4, where _progress is 1, 3 and 5, the steps of the three areas to
// clean. The hook set here also carries the shop's cleaning report.
void NewbieManager::AskForFacilityButton() {
    HighlightButton(*Points().UIFacilityButton);
    MainGameUI::Instance()->NewbieProgressAction = Reporter();
    _canOpenFacility = true;
}

Task<> NewbieManager::CleanArea() {
    AudioManager::PlayOneShot(SoundType::NewbieClean, 1);
    _cleanAnimation->SetActive(true);
    _cleanAnimation->Require<SkeletonPlayer>().SetAnimation("ani_clean", false)->SetMixDuration(0);
    co_await Delay(2);
    _cleanWhitePanel->SetAlpha(0);
    _cleanWhitePanel->GetNode().SetActive(true);
    // Waits until the white is opaque, so that neither the end of the animation nor the change of
    // furniture is seen.
    co_await tween::Fade(_cleanWhitePanel, 1, 1);
    _cleanAnimation->SetActive(false);
    // The old furniture stands for another frame, so the white lifts instead of vanishing.
    tween::Fade(_cleanWhitePanel, 0, .2f).SetEase(Ease::InQuad).OnComplete(this, [this] {
        _cleanWhitePanel->GetNode().SetActive(false);
    });

    const auto& areas = StarterCafe::NewbieFaciliyData();
    // At a _progress of 3 this finds the lobby. The table is static, so the iterator still holds
    // after the wait below.
    const auto area = std::ranges::find(areas, _progress, &StarterCafe::Area::progress);
    if (area == areas.end()) co_return;
    qm_d0_funnel(area->funnelEvent);
    StarterCafe::NewbieStartBuildFacility(*area);
    co_await Delay(.5f);
    ResumeStory();
    DidGuideMission(area->action);
}

void NewbieManager::AskForAreaMenu() {
    HighlightButton(*Points().UIAreaMenuButton);
    // The area menu has a hook of its own, apart from the main screen's. It brings first
    // AreaMenuOpened and then, from the hook set in AskForAreaEntry, AreaChosen.
    MainGameUI::Instance()->AreaMenu->NewbieProgressAction = Reporter();
}

Task<> NewbieManager::AskForAreaEntry() {
    co_await Delay(.5f);
    // The menu leads somewhere in two steps, 2 and 7. In any other step no entry is highlighted,
    // and ChangeArea has the same guard.
    if (_progress != kLobbyStep && _progress != kStreetStep) co_return;
    const bool toLobby = _progress == kLobbyStep;
    if (toLobby) qm_d0_funnel(d0_click_場景);
    HighlightPlace(toLobby ? *Points().UIAreaMenuCounterButton : *Points().UIAreaMenuOutsideButton);
    MainGameUI::Instance()->AreaMenu->NewbieProgressAction = Reporter();
}

void NewbieManager::ChangeArea() {
    if (_progress != kLobbyStep && _progress != kStreetStep) return;
    const bool toLobby = _progress == kLobbyStep;
    const Node& place = toLobby ? *Points().NewbieGrandpaLobbyTransform : *Points().NewbieGrandpaOutsideTransform;
    // The cat is moved before the view changes, so it already stands in the new area.
    _grandpaCat->SetPosition(place.Position());
    if (toLobby) qm_d0_funnel(d0_click_lobby);
    const FocusLocation area = toLobby ? FocusLocation::IndoorArea : FocusLocation::OutsideArea;
    MainGameUI::Instance()->AreaMenu->AreaButtonClicked(static_cast<int>(area));
    ResumeStory();
}

// Lets the cat walk ahead and then hands the camera to the player. The script stays halted until
// the camera reports KitchenReached.
Task<> NewbieManager::LeadToKitchen() {
    co_await WalkGrandpaTo(Points().NewbieGrandpaKitchenTransform->Position());
    CameraManager::Instance()->IsStop = false;
    CameraManager::Instance()->NewbieProgressAction = Reporter();
    // The swipe may start anywhere on the screen, so no highlighted area can be used here.
    SetBlocked(false);
    _swipeHint->SetActive(true);
    // Starts half a canvas to the left of the middle: on a width of 1080 the arrow runs from -540
    // to 0.
    _arrowMove->SetLocalPosition({-_newbieCanvasRect->Size().x / 2, _arrowMove->LocalPosition().y});
    tween::LocalMoveX(_arrowMove, 0, 1).SetEase(Ease::OutQuint).SetLoops(ValueTween::kEndless);
}

// Seeker finds the path and PathFollower moves the cat. This task switches them on, watches the
// distance and switches back to idle at the end.
Task<> NewbieManager::WalkGrandpaTo(Vec2 target) {
    constexpr float kNextWaypointDistance = .25f;
    auto& follower = _grandpaCat->Require<PathFollower>();
    auto& seeker = _grandpaCat->Require<Seeker>();
    auto& figure = _grandpaCat->Require<SkeletonPlayer>();
    const Completion<WalkPath> found;
    // Connected before StartPath, so that a path that is found at once isn't missed. The lambda
    // has its own copy of found.
    seeker.OnPathComplete.Connect(this, [found](const WalkPath& path) { found.Set(path); });
    follower.SetEnabled(true);
    figure.SetAnimation("ani_walk", true);
    seeker.StartPath(_grandpaCat->Position(), target);

    const WalkPath grandpaPath = co_await found;
    // The waypoints are awaited in order, so passing near the last one early doesn't end the walk.
    // A path without points ends it at once.
    for (const Vec2 waypoint : grandpaPath.points)
        co_await WaitUntil([&] { return glm::distance(_grandpaCat->Position(), waypoint) < kNextWaypointDistance; });
    figure.SetAnimation("ani_idle", true);
    follower.SetEnabled(false);
}

Task<> NewbieManager::PresentRecipes() {
    // The reward screen needs taps of its own, which the block would keep from it.
    SetBlocked(false);
    co_await RewardNewbieFood::Show(StarterCafe::LearnRecipes());
    NewbieProgressCallback(Report::RecipesShown);
}

void NewbieManager::AskForStoreName() {
    SetBlocked(false);
    _editStoreLayer->SetActive(true);
    _editorInuptField->BeginEdit();
    qm_d0_funnel(d0_click_enter_name);
}

void NewbieManager::OnEditStoreNameClicked() {
    const std::string name = _editorInuptField->GetText();
    // The length is counted in UTF-16 units, not in the bytes of the string: 咖啡廳 counts as 3,
    // though it takes 9 bytes in UTF-8. A name that is refused leaves the layer open for another
    // try.
    if (name.empty() || Utf16Length(name) > ProfileData::kLongestStoreName) return DialogManager::Alert("請輸入店名！");
    qm_d0_funnel(d0_click_enter_name_click);
    qm_d0_funnel(d0_click_enter_name_success);
    DataModal::Instance().ProfileData().SetStoreName(name);
    GameManager::Instance()->RefreshStoreName();
    // Must be set before StoreNamed resumes the script, whose next lines may use the name.
    BriselManager::Default().SetVariable("storename", name);
    _editStoreLayer->SetActive(false);
    NewbieProgressCallback(Report::StoreNamed);
}

void NewbieManager::AskForRibbon() {
    SetBlocked(false);
    _storeOpenLayer->SetActive(true);
    _storeOpenLayer->GetInChildren<NewbieDrag>()->OnDragFinish.Connect(this, [this] { Run(OpenStore()); });
}

// Follows the cut ribbon. Input is blocked again while the first customer is served, and the
// script waits for IsFirstCustomerDone, which this class reads but doesn't set.
Task<> NewbieManager::OpenStore() {
    _storeOpenLayer->SetActive(false);
    qm_d0_funnel(d0_click_opening);
    SetBlocked(true);
    GameManager::Instance()->TableManager->AddNewbieCustomerCallback();
    co_await WaitUntil([this] { return IsFirstCustomerDone; });
    ResumeStory();
}

// The highlight follows a node of the canvas, so that it stays on the door when the window is resized.
void NewbieManager::AskForDoor() {
    auto& building = *GameManager::Instance()->FacilityItemManager->GetFacilityItem<OutsideBuildingItem>("咖啡廳建築");
    // The door's mark belongs to the building, so its place on the screen is worked out first and
    // given to the hint.
    _doorHint->SetPosition(ScreenRect(*building.DoorHintPos).Center());
    HighlightPlace(*_doorHint);
    // The door calls this directly instead of reporting by number. The cat is hidden before the
    // camera moves indoors, and the script resumes last.
    building.OnDoorClickEvent = [this] {
        _grandpaCat->SetActive(false);
        CameraManager::Instance()->MoveToLocation(FocusLocation::IndoorArea, false);
        NewbieProgressCallback(Report::DoorTapped);
    };
}

// The main screen's hook is still set, and the button reports through it only in this step.
void NewbieManager::AskForMissionButton() {
    CameraManager::Instance()->IsStop = true;
    HighlightButton(*Points().UIMissionButton);
}

// Takes back what the tutorial put in force: the skip layer, the alert for taps elsewhere and the
// hold on the camera. Clearing the newbie flag also lets a shop opened later be closed with the
// back key, as FacilityLayer reads the flag when it starts.
void NewbieManager::EndNewbieStory() {
    _newbieSkipLayer->SetActive(false);
    BriselClickThrough::Instance()->ResetOutofRangeCallback();
    DataModal::Instance().ProfileData().SetNewbie(false);
    OfflineEarnings::Instance()->CleanOfflineEarn();
    GameManager::Instance()->GameReady();
    CameraManager::Instance()->IsStop = false;
    AudioManager::StartPlay(false);
    qm_d0_funnel(d0_tutorial_complete);
    DataModal::Instance().GachaData().AddGachaTickets(StarterCafe::kTickets);
}

}  // namespace velvaro
