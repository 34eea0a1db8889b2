// The last ten reviews, and the reward for collecting enough of them. The static operations keep the stored list and
// the red dot whether or not the screen is open.
#pragma once

#include "screens/rating/CustomerReview.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class Button;
class CustomerReviewItem;
class ProgressBar;
class Text;
struct CommentMissionSoData;

class CustomerReviewLayer final : public BackKeyLayer {
public:
    static constexpr std::string_view KEY_SAVE_REVIEW = "CustomerReview";
    // Counts every review since the last reward, whatever its stars.
    static constexpr std::string_view KEY_SAVE_5STARS = "CustomerReview5Stars";
    static constexpr std::string_view KEY_SAVE_MISSION_ID = "CustomerReviewMissionId";

    static void Describe(ComponentSchema& s);

    static void AddReview(const std::string& customerId);
    // Newest first.
    static std::vector<CustomerReview> LoadReviews();
    // Null when the stored mission is not in the table.
    static const CommentMissionSoData* GetCurrentMission();
    static void RedDotNotify();
    static void DoRedDotNotify(bool show);

    void OnRewardBtnClicked();
    void OnBackBtnClicked() { OnKeyBackPressed(); }

private:
    void OnStart() override;
    void ChooseMissionByTables();
    void RefreshRewardProgress(int current, int max);

    Ref<Text> _storeName;
    Ref<CustomerReviewItem> _item;
    Ref<ProgressBar> _rewardProgress;
    Ref<Text> _rewardProgressText;
    Ref<Button> _rewardBtn;
    Ref<Node> _contentGO;
    Ref<Node> _noReviewGO;
    const CommentMissionSoData* _mission = nullptr;
};

}  // namespace velvaro
