// The frame around every presentation of a reward: the backdrop that takes the tap, the title and the light.
#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "screens/rewards/RewardTitle.h"
#include "widgets/dialogs/BaseDialog.h"

namespace velvaro {

class Reward;

class RewardDialog : public BaseDialog {
public:
    static void Describe(ComponentSchema& s);

    // Opens a frame with the presentation T in it. When the frame's or T's template is missing, that is logged and
    // the result is empty; any other failure is thrown, and leaves no frame.
    template <class T>
    static Task<Ref<T>> Load(Ref<Node> targetParent = nullptr) {
        const Ref<Reward> reward = co_await LoadContent(std::string(ComponentType::NameOf(typeid(T))), targetParent,
                                                        [](Node& content) -> Reward& { return content.Require<T>(); });
        co_return static_cast<T*>(reward.Get());
    }

    void SetTitle(RewardTitle title);
    void ShowTitleAndLight();
    // The light gathers first, and then bursts.
    void ShowTitleAndLight_ClothesAccessory();
    void HideTitleAndLight(float duration);
    void ShowTapHint(bool show) { _tapHint->SetActive(show); }

    PriorityLevel GetPriorityLevel() const override { return PriorityLevel::RewardDialog; }
    void OnKeyBackPressed() override;
    void OnBackBtnClicked() { OnKeyBackPressed(); }

private:
    static Task<Ref<Reward>> LoadContent(std::string className, Ref<Node> targetParent, Reward& (*take)(Node&));
    void Shine();

    Ref<Node> _titleTransfrom;
    Ref<Image> _titleTextImage;
    Ref<SkeletonGraphic> _rewardSpine;
    Ref<Node> _rewardRoot;
    Ref<Node> _tapHint;
    Ref<Reward> _reward;
};

}  // namespace velvaro
