// The card of the current guide mission. Its one button claims the reward, or leads to where the mission is done.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/dialogs/CommonDialogView.h"
#include "widgets/display/IconText.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {

struct RewardDetail;

class GuideMissionView final : public CommonDialogView {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnStart() override;
    void Refresh();
    void ShowReward(const RewardDetail* reward);
    void OnButtonClicked();

    Ref<Text> _contentTextMesh;
    Ref<Text> _progressTextMesh;
    Ref<Text> _rewardTextMesh;
    Ref<ProgressBar> _progressBar;
    Ref<Button> _button;
    const Sprite* _goSprite = nullptr;
    const Sprite* _claimSprite = nullptr;
    Ref<Node> _completedStamp;
    // A picture and a name stand beside each line of the reward's text.
    Ref<Node> _rewardRows;
    Ref<IconText> _rewardRowPrefab;

    bool _isMissionCompleted = false;
};

}  // namespace velvaro
