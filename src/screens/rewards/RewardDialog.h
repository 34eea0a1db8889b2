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

    // Opens a frame with the presentation T in it. When that cannot be loaded, the error is logged and the result
    // empty.
    template <class T>
    static Task<Ref<T>> Load(Ref<Node> targetParent = nullptr) {
        const Ref<Node> content = co_await LoadContent(std::string(ComponentType::NameOf(typeid(T))), targetParent);
        co_return content ? content->Get<T>() : nullptr;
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
    static Task<Ref<Node>> LoadContent(std::string className, Ref<Node> targetParent);
    void Shine();

    Ref<Node> _titleTransfrom;
    Ref<Image> _titleTextImage;
    Ref<SkeletonGraphic> _rewardSpine;
    Ref<Node> _rewardRoot;
    Ref<Node> _tapHint;
    Ref<Reward> _reward;
};

}  // namespace velvaro
