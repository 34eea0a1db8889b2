/*
 * Plays a guest's visit: walking, sitting down, ordering, eating, waiting to pay and leaving.
 * Callers move it on with the Set methods, which store an action type and start the matching
 * animation; PathFinishedAsync reads that type at the end of a way and raises OnSatFinished or
 * OnLeaveFinished. Story, review and chat bubbles run alongside, with timers that are cancelled or
 * that check the bubble again when they wake. Reset clears the guest for another visit.
 */
#include "cafe/roles/Customer.h"

#include "cafe/CafeLinks.h"
#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/avatar/GameReferences.h"
#include "cafe/roles/ChatBubble.h"
#include "cafe/tables/TableManager.h"
#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

constexpr float kShortestChatPause = 10;
constexpr float kChatSeconds = 3;
constexpr float kSettleSeconds = .2f;

}  // namespace

VELVARO_COMPONENT(Customer);

void Customer::Describe(ComponentSchema& s) {
    Role::Describe(s);
    s.Field("SitAniName", &Customer::SitAniName)
        .Field("SitLoopAniName", &Customer::SitLoopAniName)
        .Field("EatAniName", &Customer::EatAniName)
        .Field("ReviewRoot", &Customer::_reviewRoot)
        .Field("StoryRoot", &Customer::_storyRoot)
        .Field("orderRoot", &Customer::_orderRoot)
        .Field("orderSpriteRenderer", &Customer::_orderSpriteRenderer)
        .Field("chatBubbleRoot", &Customer::_chatBubbleRoot)
        .Field("behindRoot", &Customer::_behindRoot)
        .Handler("OnTouchCustomer", &Customer::OnTouchCustomer);
}

void Customer::OnCreate() {
    Role::OnCreate();
    SetSpeed(_baseSpeed);
    HideBubbles();
}

void Customer::SetCustomerCat(const CustomerSOData& row) {
    // Replaces the row of an earlier guest, so the same object can play another one. The skeleton
    // is set before the animation that plays on it.
    _customerCat.emplace(row);
    Skeleton().SetData(GameReferences::CustomerSkeleton(row.Id));
    SetSpineAnimation(WalkAniName, true);
}

void Customer::Reset() {
    StopChat();
    SetCanMove(false);
    SetSpineAnimation(IdleAniName, true);
    StorySessionID.clear();
    // -1 stands for no table and no seat.
    SeatTableID = SeatIndex = -1;
    HideBubbles();
}

void Customer::HideBubbles() {
    for (Node* bubble : {_orderRoot, _reviewRoot, _storyRoot}) bubble->SetActive(false);
}

void Customer::SetWalking(Vec2 targetPos, RoleActionType actionType) {
    SetNewTarget(targetPos, actionType);
    SetSpineAnimation(WalkAniName, true);
}

// Ways that end with another action type need nothing here.
Task<> Customer::PathFinishedAsync() {
    if (ActionType() == RoleActionType::WalkToSeat) {
        co_await SitDown();
        OnSatFinished.Raise(*this);
    } else if (ActionType() == RoleActionType::Leave) {
        // Comes before Reset, which wipes the table and seat numbers from the guest. Listeners of
        // OnLeaveFinished get the guest already cleared.
        GameManager::Instance()->TableManager->SetCustomerLeave(*this);
        Reset();
        OnLeaveFinished.Raise(*this);
    }
}

// The way ends on the floor's nearest free cell, from where the guest hops onto the seat itself.
Task<> Customer::SitDown() {
    SetSkeletonDirection(SeatDirection);
    // Measured before the hop begins, while the distance from node to seat is still the full one.
    LeanBubblesBack();
    tween::Move(GetNode(), Target(), kSettleSeconds);
    // The sitting animation plays once with the loop queued behind it. Waiting for its length
    // means that OnSatFinished comes when the guest is down, with the hop running meanwhile.
    const float seconds = SetSpineAnimation(SitAniName, false)->Duration();
    AddSpineAnimation(SitLoopAniName, true);
    co_await Delay(seconds);
}

// The story bubble is the wider of the two. Where the seat is near the side of the area, they are drawn in, so that a
// tall window shows them whole.
void Customer::LeanBubblesBack() {
    _behindRoot->SetScale(Vec2(SeatDirection, 1));
    // Any shift from an earlier seat is taken back first, or it would be measured again as part of
    // the bubble's reach.
    _behindRoot->SetLocalPosition({});
    // The guest is not on the seat yet, so the reach is moved to where the bubble will be after
    // the hop.
    const Vec2 toSeat = Target() - GetNode().Position();
    const Rect reach = _storyRoot->Require<SpriteRenderer>().Bounds();
    _behindRoot->SetLocalPosition({-CameraManager::Overhang({reach.min + toSeat, reach.max + toSeat}), 0});
}

void Customer::SetWattingOrder() {
    SetActionType(RoleActionType::WaitingOrder);
    // SetEating cancels this loop through the same source.
    Run(StartSeatAnimationLoop(_specialSitCTS.Renew()));
}

Task<> Customer::StartSeatAnimationLoop(CancelToken token) {
    while (co_await Delay(1, token) == Wait::Done) {
        // The loop stays alive in other states but leaves their animations alone, and looks again
        // a second later.
        if (ActionType() != RoleActionType::WaitingOrder && ActionType() != RoleActionType::WaitingCheckOut) continue;
        const bool special = Random::Percent(_specialSeatPercent);
        const std::string& animation = special ? CustomerCat().CustomerData().SitDownAnimation : SitLoopAniName;
        // A special animation plays once and falls back to the sitting loop; the ordinary one
        // repeats by itself. Either way the next draw waits for one full length.
        const float seconds = SetSpineAnimation(animation, !special)->Duration();
        if (special) AddSpineAnimation(SitLoopAniName, true);
        co_await Delay(seconds, token);
    }
}

void Customer::SetEating() {
    SetActionType(RoleActionType::Eat);
    // Ends the seat loop first, so that it does not take over from eating.
    _specialSitCTS.Cancel();
    SetSpineAnimation(EatAniName, true);
}

void Customer::SetWatingCheckout(bool showReviewIcon) {
    SetActionType(RoleActionType::WaitingCheckOut);
    SetSpineAnimation(SitLoopAniName, true);
    // The story gives way to the review, so that the two icons do not show together. Its ID is
    // kept.
    SetStory(false);
    _reviewRoot->SetActive(showReviewIcon);
    if (showReviewIcon) Run(CountdownReviewAsync());
}

void Customer::SetStory(bool active) {
    _storyRoot->SetActive(active);
}

int Customer::GetOrderCount() const {
    // The lower end is the sum of both minimums: with 1 food and 1 drink, at least 2 dishes.
    // _maxTotalOrder must not lie below that sum.
    return Random::Range(MinFoodOrder + MinDrinkOrder, _maxTotalOrder + 1);
}

// Takes the dishes by value because the task goes on after its caller has moved on. Of 2 dishes
// and an orderNums of 3, just the 2 are shown, one after the other for time seconds each.
Task<> Customer::OrderingAsync(Dishes food, int orderNums, float time) {
    SetStory(false);
    _orderRoot->SetActive(true);
    for (int i = 0; i < std::min(orderNums, Count(food)); ++i) co_await ShowOrderAsync(time, food[i]);
    _orderRoot->SetActive(false);
    // The story returns only if it has not been collected.
    SetStory(!StorySessionID.empty());
}

Task<> Customer::ShowOrderAsync(float time, const OrderMenuDetailData* food) {
    _orderSpriteRenderer->SetSprite(GameItemLoader::LoadFoodSprite(food->Id()));
    co_await Delay(time);
    _orderSpriteRenderer->SetSprite(nullptr);
}

void Customer::StartChat() {
    // A second call keeps the running timer, so a guest never has two at once.
    if (!_chatTimer) _chatTimer = SayChatBubbleTimer();
}

Task<> Customer::SayChatBubbleTimer() {
    for (;;) {
        co_await Delay(Random::Range(kShortestChatPause, _chatPlayTime));
        // A new player's guests stay silent. A failed roll costs a whole further pause, not just
        // another roll.
        if (DataModal::Instance().ProfileData().Newbie() || !IsChatSuccess()) continue;
        Log::Guard([this] { SayChatBubble(kChatSeconds); });
    }
}

bool Customer::IsChatSuccess() const {
    return Random::Percent(_chatBubblePercent);
}

void Customer::SayCustomChat(std::string msg, float autoDestroyTime) {
    ChatBubble::Create(*_chatBubbleRoot, {}, std::move(msg), autoDestroyTime);
}

void Customer::SayChatBubble(float autoDestroyTime) {
    // A chat line would compete with an open review or story icon.
    if (_reviewRoot->ActiveSelf() || _storyRoot->ActiveSelf()) return;
    const CustomerSOData& row = CustomerCat().CustomerData();
    // Being able to move on the cafe's floor is what marks the guest as indoors; Reset switches it
    // off, so the outdoor lines apply again.
    const bool indoors = Follower().CanMove();
    const std::vector<std::string>& lines = indoors ? row.Chats : row.OutsideChats;
    // There must be a line to pick from.
    if (lines.empty()) return;
    SayCustomChat(DataModal::Instance().ChatData().GetChatMessage(Random::Pick(lines)), autoDestroyTime);
}

void Customer::OnTouchCustomer() {
    // The story comes first if both icons show, and a touch with neither does nothing.
    if (_storyRoot->ActiveSelf()) {
        GetStories(StorySessionID);
    } else if (_reviewRoot->ActiveSelf()) {
        GetReview();
    }
}

// The ID is passed by value on purpose: OnTouchCustomer hands in StorySessionID itself, and a
// reference would be empty by the time the signal is raised.
void Customer::GetStories(std::string sectionID) {
    StorySessionID.clear();
    SetStory(false);
    CafeLinks::Instance().OnStoryCollectionClicked.Raise(sectionID);
}

Task<> Customer::CountdownReviewAsync() {
    // A touch may have collected the review during the wait, so the icon is tested again to keep
    // it from counting twice.
    if (co_await Delay(_reviewAutoTime, _reviewCTS.Renew()) == Wait::Done && _reviewRoot->ActiveSelf()) GetReview();
}

void Customer::GetReview() {
    // Hidden before the review is added, so neither another touch nor the countdown can collect it
    // again.
    _reviewRoot->SetActive(false);
    CafeLinks::Instance().OnAddReview.Raise(CustomerCat().CustomerData().Id);
    // The review counts wherever the camera looks; just the star depends on the view.
    if (CameraManager::Instance()->NowLocation() == FocusLocation::IndoorArea) FlyReviewStar();
}

void Customer::FlyReviewStar() {
    const Node* button = CafeLinks::Instance().ReviewButton;
    if (!button) return;
    Node& star = Instantiate("Prefabs/Common/UI/ReviewStar", *GamePoints::Instance()->UIMainHintRoot);
    // The icon lives in the scene and the star in the interface, so the icon's place is converted
    // to screen coordinates.
    star.SetPosition(LocalToScreen(*_reviewRoot).origin);
    tween::Move(star, button->Position(), _reviewDuration).OnComplete(&star, [&star] { star.Destroy(); });
}

// The path needs at least one point. Returns true if the walk was cancelled, as WalkAway does, and
// false if it reached its end.
Task<bool> Customer::OutsideWalkPath(std::vector<Vec2> path, float speed) {
    // The first point decides the facing: from x = 5 to x = 2 the guest looks left, and with equal
    // x it looks right.
    SetSkeletonDirection(GetNode().Position().x > path.front().x ? kLeft : kRight);
    // A guest who is already walking keeps its stride instead of starting the animation over.
    if (GetCurrentPlayAnimationName() != WalkAniName) PlayWalkOutOfStep();
    const CancelToken token = _outsideWalkCTS.Renew();
    co_await tween::Path(GetNode(), std::move(path), speed).SetSpeedBased().SetEase(Ease::Linear).CancelOn(token);
    StartChat();
    co_return token.IsCancelled();
}

Task<> Customer::WalkAway(float gap, float speed) {
    SetActionType(RoleActionType::Queue_Leave);
    PlayWalkOutOfStep();
    // The path must let go of the node before the next tween moves it, or both would set its
    // position.
    _outsideWalkCTS.Cancel();
    // The gap is a distance from the present height, and speed is in units per second, so a gap of
    // 3 at speed 1.5 takes 2 seconds.
    co_await tween::MoveY(GetNode(), gap, speed).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    GetNode().SetActive(false);
}

void Customer::PlayWalkOutOfStep() {
    // Starts up to half a second into the animation, so that guests who set off together do not
    // step in unison.
    SetSpineAnimation(WalkAniName, true)->SetTrackTime(Random::Range(0.f, .5f));
}

}  // namespace velvaro
