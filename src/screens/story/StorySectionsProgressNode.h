// A chest on a chapter's progress bar: shut, ready or emptied. Tapping any chest redeems all that are ready.
#pragma once

#include "widgets/progress/ProgressNode.h"

namespace velvaro {

class Button;
class SkeletonGraphic;
struct RewardDetail;
struct StoryChapter;

class StorySectionsProgressNode final : public ProgressNode {
public:
    static void Describe(ComponentSchema& s);
    // Logs, and gives null, for a reward that is not in the table.
    static const RewardDetail* FindReward(const std::string& rewardId);

    // Reads its point and state from the chapter.
    void SetProgressNode();
    bool IsRedeemed() const { return _isRedeemed; }

    void OnRedeemClicked();
    // Gives and presents the rewards in turn. It goes on without the chest, should the page be closed.
    Task<> ShowRewardDialog(std::vector<std::string> rewardIds) const;

    const StoryChapter* StoryChapterData = nullptr;

private:
    void OnStart() override;
    void OnProgressArrived() override;
    void OnRewardIconClicked();
    void Redraw();

    Ref<SkeletonGraphic> _chest;
    Ref<Button> _rewardIcon;
    bool _isRedeemed = false;
};

}  // namespace velvaro
