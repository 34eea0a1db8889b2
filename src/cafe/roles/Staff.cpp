/*
 * Carries out one work note at a time: walk to the place, play the work's animation for its
 * duration, then report through OnDoWorkFinished. The action type set at the start of the walk
 * decides what PathFinishedAsync does on arrival, and the note stays in place until the next one
 * or the way back replaces it. Slacking is a second state beside this, run by a countdown in
 * OnFrame, and it can begin only while the action is Free. Its end is reported through the same
 * signal, so a listener tells the cases apart by the note and the action type.
 */
#include "cafe/roles/Staff.h"

#include "cafe/GameManager.h"
#include "cafe/roles/TouchItem.h"
#include "cafe/sound/AudioManager.h"
#include "cafe/tables/TableManager.h"
#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "data/merge/MergeStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace velvaro {
namespace {

constexpr int kCheckoutChannel = 3;

}  // namespace

void Staff::Describe(ComponentSchema& s) {
    Role::Describe(s);
    s.Field("MoyuAniName", &Staff::_moyuAniName)
        .Field("TouchMoyuAniName", &Staff::_touchMoyuAniName)
        .Field("OrderAniName", &Staff::_orderAniName)
        .Field("CarryAniName", &Staff::_carryAniName)
        .Field("CheckoutAniName", &Staff::_checkoutAniName)
        .Field("CleanAniName", &Staff::_cleanAniName)
        .Field("pfTouchItem", &Staff::_pfTouchItem)
        .Field("MoyuIcon", &Staff::_moyuIcon)
        .Field("TouchCollider", &Staff::_touchCollider)
        .Handler("TouchTouch", &Staff::TouchTouch);
}

void Staff::OnCreate() {
    Role::OnCreate();
    SetSpeed(_baseSpeed);
    _moyuIcon->SetActive(false);
    _touchCollider->SetActive(false);

    DataModal& data = DataModal::Instance();
    // The signal covers every job and slot, so each employee picks out its own changes.
    data.OnJobEmployeeClothesOn.Connect(this, [this](auto job, int slot, auto shape, auto type, const auto& item) {
        if (Holds(job, slot)) Avatar().PutOn(shape, type, item);
    });
    data.OnJobEmployeeClothesOff.Connect(this, [this](auto job, int slot, auto, auto type, const auto& item) {
        if (Holds(job, slot)) Avatar().TakeOff(type, item);
    });
}

void Staff::OnFrame() {
    Role::OnFrame();
    MoyuHandler();
}

void Staff::DoOrder(WorkNote note) {
    GoToTable(std::move(note), RoleActionType::Order);
}

void Staff::DoClean(WorkNote note) {
    GoToTable(std::move(note), RoleActionType::CleanTable);
}

void Staff::DoCheckOut(WorkNote note) {
    GoToTable(std::move(note), RoleActionType::Checkout);
}

// Goes to the note's own pick-up point, so unlike the other work it needs no table yet.
void Staff::DoTakeFoods(WorkNote note) {
    _isBusy = true;
    _currentWorkNote = std::move(note);
    Walking(_currentWorkNote->TakePosition, RoleActionType::TakeFood);
}

void Staff::DoSendFoods(WorkNote note) {
    _takeFoods.clear();
    for (const OrderMenuDetailData* dish : note.Foods) _takeFoods.push_back(dish->Id());
    Random::Shuffle(_takeFoods);
    // Shuffled before the cut, so when there are more dishes than slots, a random choice of them
    // is shown. The minimum keeps resize from adding empty ids when there are fewer.
    _takeFoods.resize(std::min(_takeFoods.size(), AvatarController::FoodSlots.size()));
    Avatar().RemoveCarryFood();
    Avatar().SetCarryFood(_takeFoods);
    GoToTable(std::move(note), RoleActionType::CarryFood);
}

void Staff::GoToTable(WorkNote note, RoleActionType action) {
    const Table* table = GameManager::Instance()->TableManager->GetTableByID(note.TableID);
    // With no such table the note is dropped and the employee turns back; its arrival there
    // reports it as free for other work.
    if (!table) return GoStandByPosition();
    _isBusy = true;
    _currentWorkNote = std::move(note);
    SetSpineAnimation(action == RoleActionType::CarryFood ? _carryAniName : WalkAniName, true);
    SetNewTarget(table->ServePoint(), action);
}

void Staff::GoStandByPosition() {
    _isBusy = false;
    // A finish that is reported without a note means that the employee is idle, so the note has to
    // go before the walk back.
    _currentWorkNote.reset();
    Walking(StandByPosition, RoleActionType::Free);
}

void Staff::Walking(Vec2 target, RoleActionType action) {
    SetSpineAnimation(WalkAniName, true);
    SetNewTarget(target, action);
}

Task<> Staff::PortalPosition(Vec2 position) {
    co_await tween::Move(GetNode(), position, .1f);
}

void Staff::RefreshspecialAnimationThings() {
    // The animation tells whether dishes are in its hands; _takeFoods still holds the last load
    // after delivery.
    if (GetCurrentPlayAnimationName() == _carryAniName) Avatar().SetCarryFood(_takeFoods);
}

Task<> Staff::PathFinishedAsync() {
    switch (ActionType()) {
        case RoleActionType::Free:
            SetSpineAnimation(IdleAniName, true);
            SetSkeletonDirection(_defaultSkeletonDirection);
            // No report when slacking starts: MoyuCoolDown makes it later, and until then the
            // employee takes no work.
            if (MoyuStatusCheck()) co_return;
            break;
        case RoleActionType::Order:
            Begin(_orderAniName);
            // Three guests take three times OrderTime.
            co_await Delay(GameManager::Instance()->OrderTime * Count(_currentWorkNote.value().Customers));
            break;
        case RoleActionType::CleanTable:
            Begin(_cleanAniName);
            co_await Delay(GameManager::Instance()->ClearTime);
            break;
        case RoleActionType::Checkout:
            Begin(_checkoutAniName);
            AudioManager::PlaySound(SoundType::TableCheckOut, kCheckoutChannel, true, true);
            co_await Delay(GameManager::Instance()->CheckoutTime);
            AudioManager::StopSound(SoundType::TableCheckOut);
            break;
        case RoleActionType::TakeFood: break;
        // Leaves the carrying pose before the report, since the listener may send the employee off
        // at once with another animation.
        case RoleActionType::CarryFood: SetSpineAnimation(WalkAniName, true); break;
        default: co_return;
    }
    OnDoWorkFinished.Raise(*this);
}

void Staff::Begin(std::string_view animation) {
    SetSpineAnimation(animation, true);
    SetSkeletonDirection(kRight);
    // Raised while the note is still held, because the listener reads the table from it.
    OnDoWorkStart.Raise(*this);
}

bool Staff::MoyuStatusCheck() {
    // The chance is drawn last, so only a free employee that is neither slacking nor cooling down
    // uses up a draw.
    if (ActionType() != RoleActionType::Free || _nowMoyuType != MoyuType::None || !IsStartMoyuSuccess()) return false;
    SetActionType(RoleActionType::Moyu);
    _nowMoyuType = MoyuType::Moyuing;
    _moyuCounter = _moyuShowTime;
    _isTouchLoged = false;
    SetSlacking(true);
    SetSpineAnimation(_moyuAniName, true);
    return true;
}

void Staff::SetSlacking(bool slacking) {
    _isBusy = slacking;
    SetCanMove(!slacking);
    _moyuIcon->SetActive(slacking);
    _touchCollider->SetActive(slacking);
}

void Staff::MoyuHandler() {
    // The counter runs only outside None. With the defaults, 15 seconds of slacking are followed
    // by 5 of cooling down, and then slacking is possible again.
    if (_nowMoyuType == MoyuType::None || (_moyuCounter -= Clock::DeltaTime()) > 0) return;
    if (_nowMoyuType == MoyuType::Moyuing) {
        MoyuCoolDown();
    } else {
        _nowMoyuType = MoyuType::None;
    }
}

void Staff::MoyuCoolDown() {
    _nowMoyuType = MoyuType::MoyuCoolDown;
    _moyuCounter = _moyuCoolDownTime;
    SetSlacking(false);

    const float remaining = Follower().RemainingDistance();
    // Slacking may have halted a walk partway. With more than 1 left to go it walks on; a distance
    // that isn't finite counts as standing.
    const std::string& animation = std::isfinite(remaining) && remaining > 1 ? WalkAniName : IdleAniName;
    if (GetCurrentPlayAnimationName() == _touchMoyuAniName) {
        // Queued behind the reaction to the tap, which would otherwise be cut off.
        AddSpineAnimation(animation, true);
    } else {
        SetSpineAnimation(animation, true);
    }
    // Must change before the signal: the listener may hand out work at once, and SetNewTarget
    // refuses it while the type is Moyu.
    SetActionType(RoleActionType::MoyuFinish);
    OnDoWorkFinished.Raise(*this);
}

void Staff::TouchTouch() {
    if (_nowMoyuType != MoyuType::Moyuing) return;
    _moyuIcon->SetActive(false);
    SetSpineAnimation(_touchMoyuAniName, false)->OnComplete.Connect(this, &Staff::OnTouchMoyuAnimationEnd);
    if (IsGetItemSuccess()) PopTouchItem();
    // Comes after the reaction has been set, so that MoyuCoolDown finds that animation playing and
    // queues the next one behind it.
    if (IsStopMoyuSuccess()) MoyuCoolDown();
    // Logged for the first tap of each spell of slacking; MoyuStatusCheck clears the flag.
    if (!std::exchange(_isTouchLoged, true)) LogEventHelper::qm_game_record(GameRecordEvent::moyu_touch_click);
}

void Staff::OnTouchMoyuAnimationEnd() {
    // The spell may have ended during the reaction. MoyuCoolDown has then already queued the next
    // animation, and the icon must stay hidden.
    if (_nowMoyuType != MoyuType::Moyuing) return;
    SetSpineAnimation(_moyuAniName, true);
    _moyuIcon->SetActive(true);
}

void Staff::PopTouchItem() {
    Node& fragment = Instantiate(_pfTouchItem, *GameManager::Instance()->TouchItemSpaceCanvas);
    fragment.SetName("pfTouchItem");
    fragment.SetPosition(GetNode().Position());
    const auto [fragmentId, level] = MergeStore::GetRandomFragmentInfo();
    auto& item = fragment.Require<TouchItem>();
    item.SetIconImage(fragmentId, level);
    item.Run(item.DoTouchItemJumpAsync());
}

bool Staff::IsGetItemSuccess() const {
    return Random::Percent(_getMergeItemPercent);
}

bool Staff::IsStartMoyuSuccess() const {
    return Random::Percent(_moyuStartPercent);
}

bool Staff::IsStopMoyuSuccess() const {
    return Random::Percent(_moyuStopPercent);
}

}  // namespace velvaro
