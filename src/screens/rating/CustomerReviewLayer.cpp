/*
 * Records guests' reviews and shows them on a screen with a reward for collecting enough. The
 * stored review count, the stored list and the stored mission id are separate values: the count
 * drives the reward, and the list is only for display. AddReview updates the count and the list
 * and may raise the red dot. The screen reads all three at the start, and claiming the reward
 * picks a new mission and sets the count back to zero.
 */
#include "screens/rating/CustomerReviewLayer.h"

#include "cafe/GameManager.h"
#include "cafe/tables/TableManager.h"
#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/rating/CustomerReviewItem.h"
#include "widgets/progress/ProgressBar.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

// Limits the list only. After 14 reviews the count is 14 while the list holds the newest 10.
constexpr size_t kKeptReviews = 10;

int ReviewCount() {
    return Stored::ReadInt(CustomerReviewLayer::KEY_SAVE_5STARS, 0, 0);
}

}  // namespace

VELVARO_COMPONENT(CustomerReviewLayer);
void CustomerReviewLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("storeName", &CustomerReviewLayer::_storeName)
        .Field("item", &CustomerReviewLayer::_item)
        .Field("rewardProgress", &CustomerReviewLayer::_rewardProgress)
        .Field("rewardProgressText", &CustomerReviewLayer::_rewardProgressText)
        .Field("rewardBtn", &CustomerReviewLayer::_rewardBtn)
        .Field("contentGO", &CustomerReviewLayer::_contentGO)
        .Field("noReviewGO", &CustomerReviewLayer::_noReviewGO)
        .Handler("OnRewardBtnClicked", &CustomerReviewLayer::OnRewardBtnClicked)
        .Handler("OnBackBtnClicked", &CustomerReviewLayer::OnBackBtnClicked);
}

void CustomerReviewLayer::AddReview(const std::string& customerId) {
    const CommentSOData* comment = DataModal::Instance().CommentData().GetRandomCommentForCustomer(customerId);
    // Returns before the count is touched, so a guest without a comment adds nothing to the
    // reward.
    if (!comment) return Log::Error("找不到評論, customerId:{}", customerId);

    const int count = ReviewCount() + 1;
    SavedPrefsEx::SetInt(KEY_SAVE_5STARS, count);
    // Without a readable mission the red dot is left as it is; the review is still counted and
    // stored.
    if (const auto* mission = GetCurrentMission(); mission && count >= mission->CompleteCount) DoRedDotNotify(true);

    auto reviews = LoadReviews();
    // Newest first, so trimming from the back drops the oldest.
    reviews.emplace(reviews.begin(), comment->Id, Clock::LocalNow());
    while (reviews.size() > kKeptReviews) reviews.pop_back();
    SavedPrefsEx::SetString(KEY_SAVE_REVIEW, CustomerReview::GetSaveString(reviews));
}

// A list that cannot be read whole, the empty text included, or that is longer than is kept, reads as the server's
// copy; without one, as none, or as its newest reviews.
std::vector<CustomerReview> CustomerReviewLayer::LoadReviews() {
    std::vector<CustomerReview> reviews;
    Stored::Checked(KEY_SAVE_REVIEW, [&] {
        reviews = CustomerReview::LoadFromString(StoredSettings::GetString(KEY_SAVE_REVIEW));
        // A missing key is a valid empty list, for a player with no reviews yet. A key that is
        // present but gives no reviews is treated as damaged.
        return !StoredSettings::HasKey(KEY_SAVE_REVIEW) || (!reviews.empty() && reviews.size() <= kKeptReviews);
    });
    // This only ever shrinks the list. The front element is passed because resize needs a fill
    // value and a review has no default constructor.
    if (reviews.size() > kKeptReviews) reviews.resize(kKeptReviews, reviews.front());
    return reviews;
}

// A mission that the table does not know reads as the server's copy; without one there is none, until the screen
// chooses one.
const CommentMissionSoData* CustomerReviewLayer::GetCurrentMission() {
    const CommentData& comments = DataModal::Instance().CommentData();
    const CommentMissionSoData* mission = nullptr;
    Stored::Checked(KEY_SAVE_MISSION_ID, [&] {
        const std::string id = StoredSettings::GetString(KEY_SAVE_MISSION_ID);
        // With no id stored yet, the mission is the one for zero tables.
        mission = id.empty() ? &comments.GetMissionByTableCount(0) : comments.GetMission(id);
        return mission != nullptr;
    });
    return mission;
}

void CustomerReviewLayer::RedDotNotify() {
    if (const auto* mission = GetCurrentMission()) DoRedDotNotify(ReviewCount() >= mission->CompleteCount);
}

void CustomerReviewLayer::DoRedDotNotify(bool show) {
    RedDotEventSender::Trigger(RedDotType::CustomerReview, show);
}

void CustomerReviewLayer::OnStart() {
    BackKeyLayer::OnStart();
    _storeName->SetText(DataModal::Instance().ProfileData().StoreName());
    _mission = GetCurrentMission();
    if (!_mission) {
        // The new id is stored first, because RedDotNotify reads the mission from storage and not
        // from the member.
        ChooseMissionByTables();
        RedDotNotify();
    }

    const auto reviews = LoadReviews();
    _contentGO->SetActive(!reviews.empty());
    _noReviewGO->SetActive(reviews.empty());
    for (const CustomerReview& review : reviews) Clone(*_item, *_item->GetNode().Parent()).UpdateReviewItem(review);
    // The template is hidden only after the copies are made, so they do not start out hidden with
    // it.
    _item->GetNode().SetActive(false);
    // Extra reviews are not shown: 14 of 10 reads as 10 / 10.
    RefreshRewardProgress(std::min(ReviewCount(), _mission->CompleteCount), _mission->CompleteCount);
}

void CustomerReviewLayer::OnRewardBtnClicked() {
    if (!_mission || ReviewCount() < _mission->CompleteCount) return;
    Log::Info("領取獎勵, missionId:{}, rewardId:{}", _mission->Id, _mission->Reward);
    // Looked up before anything is reset, so an unknown reward leaves the count and the mission as
    // they were.
    const RewardDetail* reward = DataModal::Instance().GuideMissionData().GetRewardDetail(_mission->Reward);
    if (!reward) return Log::Error("找不到獎勵, missionId:{}, rewardId:{}", _mission->Id, _mission->Reward);

    // The task is run by PushScene and not by this layer, which the player may close meanwhile.
    PushScene::Instance()->Run(GuideMissionData::ReceiveAward(*reward, true));
    DidGuideMission(GuideMissionActionType::CommentAward);
    // The new mission must be chosen before the progress is redrawn, since its goal is the new
    // maximum. Reviews beyond the old goal are not carried over.
    ChooseMissionByTables();
    SavedPrefsEx::SetInt(KEY_SAVE_5STARS, 0);
    RefreshRewardProgress(0, _mission->CompleteCount);
    DoRedDotNotify(false);
}

void CustomerReviewLayer::ChooseMissionByTables() {
    const int tables = GameManager::Instance()->TableManager->TableCount();
    _mission = &DataModal::Instance().CommentData().GetMissionByTableCount(tables);
    SavedPrefsEx::SetString(KEY_SAVE_MISSION_ID, _mission->Id);
}

void CustomerReviewLayer::RefreshRewardProgress(int current, int max) {
    // A goal of 0 shows a full bar instead of dividing by zero, and the button is enabled. At 3 of
    // 12 the bar stands at .25 and the button is disabled.
    _rewardProgress->SetValue(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 1);
    _rewardProgressText->SetText(fmt::format("{0} / {1}", current, max));
    _rewardBtn->SetInteractable(current >= max);
}

}  // namespace velvaro
