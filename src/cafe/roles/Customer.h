// A guest: all that it shows and does from the street to its seat and back. The objects are pooled and serve one visit
// after another.
#pragma once

#include <optional>

#include "cafe/CafeTypes.h"
#include "cafe/roles/Role.h"
#include "data/cats/CustomerCat.h"

namespace velvaro {

class SpriteRenderer;

class Customer final : public Role {
public:
    static void Describe(ComponentSchema& s);

    const velvaro::CustomerCat& CustomerCat() const { return _customerCat.value(); }
    void SetCustomerCat(const CustomerSOData& row);
    // Back to the state in which the pool keeps it.
    void Reset();

    // SetNewTarget, with the walk's animation.
    void SetWalking(Vec2 targetPos, RoleActionType actionType);
    void SetWattingOrder();
    void SetEating();
    void SetWatingCheckout(bool showReviewIcon);
    void SetStory(bool active);

    int GetOrderCount() const;
    // Shows the first orderNums dishes, each for the time.
    Task<> OrderingAsync(Dishes food, int orderNums, float time);
    Task<> ShowOrderAsync(float time, const OrderMenuDetailData* food);

    void StartChat();
    void StopChat() { _chatTimer.reset(); }
    bool IsChatSuccess() const;
    void SayCustomChat(std::string msg, float autoDestroyTime);
    void SayChatBubble(float autoDestroyTime);

    void OnTouchCustomer();
    void GetStories(std::string sectionID);
    void GetReview();

    // In straight lines through the points. True when a newer walk cut it short.
    Task<bool> OutsideWalkPath(std::vector<Vec2> path, float speed);
    // Up or down by the gap, and then back to the pool.
    Task<> WalkAway(float gap, float speed);

    Signal<Customer&> OnSatFinished;
    Signal<Customer&> OnLeaveFinished;

    std::string SitAniName;
    std::string SitLoopAniName;
    std::string EatAniName;
    // The story section that it brings, if any.
    std::string StorySessionID;
    int SeatTableID = -1;
    // At its table or, in the street, on the waiting bench.
    int SeatIndex = -1;
    int SeatDirection = kLeft;
    int MinFoodOrder = 4;
    int MinDrinkOrder = 1;

private:
    void OnCreate() override;
    void OnDisable() override { StopChat(); }
    Task<> PathFinishedAsync() override;

    Task<> SitDown();
    void LeanBubblesBack();
    Task<> StartSeatAnimationLoop(CancelToken token);
    Task<> SayChatBubbleTimer();
    Task<> CountdownReviewAsync();
    void FlyReviewStar();
    void HideBubbles();
    void PlayWalkOutOfStep();

    Ref<Node> _reviewRoot;
    Ref<Node> _storyRoot;
    Ref<Node> _orderRoot;
    Ref<SpriteRenderer> _orderSpriteRenderer;
    Ref<Node> _chatBubbleRoot;
    // Mirrored with the seated guest.
    Ref<Node> _behindRoot;
    std::optional<velvaro::CustomerCat> _customerCat;
    int _maxTotalOrder = 10;
    float _reviewDuration = 1;
    float _reviewAutoTime = 3;
    CancelSource _reviewCTS;
    CancelSource _specialSitCTS;
    CancelSource _outsideWalkCTS;
    int _chatBubblePercent = 20;
    float _chatPlayTime = 15;
    int _specialSeatPercent = 20;
    std::optional<Task<>> _chatTimer;
    float _baseSpeed = 6;
};

}  // namespace velvaro
