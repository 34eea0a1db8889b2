/*
 * Builds the frame around every reward and animates its title and light. LoadContent loads the
 * frame, places the reward's own template inside it, links the two and registers the dialog. After
 * that the reward decides when the frame may close, since back presses are put to it first. The
 * light plays an opening once and then loops, either at once or after a gathering animation for
 * clothing.
 */
#include "screens/rewards/RewardDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "screens/rewards/Reward.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr std::string_view kFramePath = "Prefabs/Dialog/RewardDialog";

void PopUp(Node& node) {
    node.SetScale(0);
    tween::Scale(node, 1.f, .75f).SetEase(Ease::OutBack, 2);
}

}  // namespace

VELVARO_COMPONENT(RewardDialog);
void RewardDialog::Describe(ComponentSchema& s) {
    BaseDialog::Describe(s);
    s.Field("titleTransfrom", &RewardDialog::_titleTransfrom)
        .Field("titleTextImage", &RewardDialog::_titleTextImage)
        .Field("rewardSpine", &RewardDialog::_rewardSpine)
        .Field("rewardRoot", &RewardDialog::_rewardRoot)
        .Field("tapHint", &RewardDialog::_tapHint)
        .Handler("OnBackBtnClicked", &RewardDialog::OnBackBtnClicked);
}

Task<Ref<Reward>> RewardDialog::LoadContent(std::string className, Ref<Node> targetParent, Reward& (*take)(Node&)) {
    const std::string contentPath = fmt::format("{}/{}", kFramePath, className);
    // Both templates are checked before anything is loaded, so a missing one leaves no empty frame
    // behind; the null result makes Present skip the reward.
    for (const std::string_view path : {kFramePath, std::string_view(contentPath)}) {
        if (Resources::Exists(path)) continue;
        Log::Error("{} cannot be shown: there is no template \"{}\"", className, path);
        co_return nullptr;
    }

    const Ref<Node> frame = co_await DialogManager::LoadDialogAsync(std::string(kFramePath), targetParent);
    RewardDialog* dialog = nullptr;
    Ref<Reward> reward;
    try {
        dialog = &frame->Require<RewardDialog>();
        reward = &take(Instantiate(contentPath, *dialog->_rewardRoot));
    } catch (...) {
        // The frame already exists but is not registered yet, so a failure has to remove it here
        // before the exception goes on.
        frame->Destroy();
        throw;
    }
    // Linked both ways before AddDialog, because OnKeyBackPressed uses _reward and the reward uses
    // its dialog without a null check.
    dialog->_reward = reward;
    reward->SetRewardDialog(*dialog);
    dialog->SetDialogName("RewardDialog_" + className);
    DialogManager::AddDialog(*dialog);

    Log::Info("獎勵視窗 除了背景以外的物件都設定為不能click");
    for (Graphic* graphic : frame->GetAllInChildren<Graphic>(true))
        graphic->SetRaycastTarget(graphic == dialog->BlockImage());
    co_return reward;
}

void RewardDialog::OnKeyBackPressed() {
    // The player's press only ends the reward's wait for a tap; the dialog closes on the press
    // that Reward::Perform sends after the close animation.
    if (_reward->OnBackBtnClicked()) BaseDialog::OnKeyBackPressed();
}

void RewardDialog::SetTitle(RewardTitle title) {
    _titleTextImage->SetSprite(RewardTitleExtension::GetSprite(title));
    _titleTextImage->SetNativeSize();
}

void RewardDialog::ShowTitleAndLight() {
    PopUp(*_titleTransfrom);
    PopUp(_rewardSpine->GetNode());
    Shine();
}

void RewardDialog::ShowTitleAndLight_ClothesAccessory() {
    PopUp(*_titleTransfrom);
    Node& light = _rewardSpine->GetNode();
    // A copy plays the gathering in the light's place and at its sibling index, while the real
    // light stays hidden until the copy's "ani_02" event calls Shine.
    auto& gathering = Clone(*_rewardSpine, *light.Parent());
    gathering.GetNode().SetSiblingIndex(light.SiblingIndex());
    gathering.SetAnimation("ani_04", false);
    gathering.OnEvent.Connect(this, [this](const std::string& event) {
        if (event == "ani_02") Shine();
    });
    light.SetActive(false);
}

void RewardDialog::Shine() {
    // Needed after the clothing variant, which has switched the light off.
    _rewardSpine->GetNode().SetActive(true);
    _rewardSpine->SetAnimation("ani_02", false);
    _rewardSpine->AddAnimation("ani_03", true);
}

void RewardDialog::HideTitleAndLight(float duration) {
    for (Node* node : {&_rewardSpine->GetNode(), _titleTransfrom.Get()}) {
        // The pop-up may still be running, and its scaling would work against this one.
        tween::Kill(node);
        tween::Scale(node, 0.f, duration).SetEase(Ease::InBack, 2.5f);
    }
}

}  // namespace velvaro
