/*
 * Draws a chest on the progress bar and redeems the chapter's ready chests on a tap.
 * SetProgressNode reads the chest's point and compares it with the chapter's redeemed mark, and
 * Redraw turns the result into an animation. A tap redeems through the story data, starts the
 * payment and notifies the bar, whose signal makes the chests read their state again. The payment
 * runs apart from the node and signals the page when it is done, if the page still exists.
 */
#include "screens/story/StorySectionsProgressNode.h"

#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "screens/story/StorySectionView.h"
#include "widgets/progress/ProgressBar.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {

VELVARO_COMPONENT(StorySectionsProgressNode);
void StorySectionsProgressNode::Describe(ComponentSchema& s) {
    ProgressNode::Describe(s);
    s.Field("chest", &StorySectionsProgressNode::_chest)
        .Field("rewardIcon", &StorySectionsProgressNode::_rewardIcon)
        .Handler("OnRedeemClicked", &StorySectionsProgressNode::OnRedeemClicked)
        .Handler("OnRewardIconClicked", &StorySectionsProgressNode::OnRewardIconClicked);
}

const RewardDetail* StorySectionsProgressNode::FindReward(const std::string& rewardId) {
    const RewardDetail* reward = DataModal::Instance().GuideMissionData().GetRewardDetail(rewardId);
    if (!reward) Log::Error("A story chest names no reward: \"{}\"", rewardId);
    return reward;
}

void StorySectionsProgressNode::OnStart() {
    // One tap can empty several chests, so each listens to the bar and not just to its own click.
    Bar()->OnProgressNodeClicked.Connect(this, &StorySectionsProgressNode::SetProgressNode);
    IconImage()->SetEnabled(false);
}

void StorySectionsProgressNode::SetProgressNode() {
    if (!StoryChapterData) return;
    const StoryData& stories = DataModal::Instance().StoryData();
    const int point = stories.ChestDataObjects().at(StoryChapterData->ChestIDList.at(Index)).ProgressPoint;
    NodeValue = static_cast<float>(point);
    // The redeemed value is a mark on the same scale as the points: at 6, the chests at 3 and 6
    // are emptied and the one at 9 is not.
    _isRedeemed = point <= stories.CollectionProgresses().at(StoryChapterData->ChapterID).redeemed;
    // An emptied chest counts as reached without waiting for the bar to arrive at it.
    if (_isRedeemed) SetIsArrived(true);
    Redraw();
}

void StorySectionsProgressNode::OnProgressArrived() {
    ProgressNode::OnProgressArrived();
    Redraw();
}

void StorySectionsProgressNode::Redraw() {
    // Colours alternate by index, and redeemed is tested first because an emptied chest has
    // arrived too. Index 0, emptied, gives "gift_B_03"; index 1, reached but not emptied, gives
    // "gift_R_02".
    const auto look = fmt::format("gift_{0}_{1:02}", Index % 2 == 0 ? "B" : "R", _isRedeemed ? 3 : IsArrived() ? 2 : 1);
    // Setting the same animation again would start it over, so an unchanged look is left running.
    if (_chest->CurrentAnimationName() != look) _chest->SetAnimation(look, true);
}

void StorySectionsProgressNode::OnRedeemClicked() {
    std::vector<std::string> rewardIds;
    if (DataModal::Instance().StoryData().TryRedeem(StoryChapterData->ChapterID, rewardIds))
        PushScene::Instance()->Run(ShowRewardDialog(std::move(rewardIds)));
    // Must follow TryRedeem, so that the chests read the new redeemed mark.
    Bar()->NotifyProgressNodeClicked();
}

// The chests are paid as one reward, so that quitting during the first presentation loses none of the later ones.
Task<> StorySectionsProgressNode::ShowRewardDialog(std::vector<std::string> rewardIds) const {
    // Taken before the wait, because the chest may be gone afterwards; nothing below the wait uses
    // its members.
    const Ref<StorySectionView> page = GetNode().GetInParent<StorySectionView>();
    RewardDetail all;
    for (const std::string& id : rewardIds) {
        // An unknown reward is logged and left out, and the others are still paid.
        if (const RewardDetail* reward = FindReward(id))
            std::ranges::copy(reward->Content, std::back_inserter(all.Content));
    }
    co_await GuideMissionData::ReceiveAward(std::move(all), true);
    if (page) page->ReadThenRefreshChapterView.Raise();
}

void StorySectionsProgressNode::OnRewardIconClicked() {
    GetNode().GetInParent<StorySectionView>()->OnRewardIconClicked(*_rewardIcon);
}

}  // namespace velvaro
