/*
 * Plays the turning of materials into a recipe and lets the player cut it short. DoResearch takes
 * the result from MergeStore first, then starts one flight per material image and the juicer
 * animation, and waits on _rewardPoint before it shows the reward. The animation's event sets that
 * completion, and so does RunJuicer after a skip, so both ways lead to the same reward. The
 * flights and the juicer share one cancel token, and the skip button's active state tells whether
 * there is still something to skip.
 */
#include "screens/menu/Research.h"

#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "data/common/PendingGrant.h"
#include "data/common/RedDotEventSender.h"
#include "data/merge/MergeStore.h"
#include "engine/tween/Tweens.h"
#include "screens/rewards/RewardFood.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr float kBeat = .5f;
constexpr int kSoundChannel = 4;

}  // namespace

VELVARO_COMPONENT(Research);
void Research::Describe(ComponentSchema& s) {
    s.Field("MaterialImages", &Research::_materialImages)
        .Field("MaterialTexts", &Research::_materialTexts)
        .Field("Juicer", &Research::_juicer)
        .Field("JuicerSkipBtn", &Research::_juicerSkipBtn)
        .Field("ResearchBtn", &Research::ResearchBtn)
        .Field("redPointImage", &Research::_redPointImage)
        .Handler("ResearchBtn_Clicked", &Research::DoResearch)
        .Handler("JuicerSkipBtn_Clicked", &Research::JuicerSkipBtn_Clicked)
        .Handler("PlusMinusBtn_Clicked", &Research::PlusMinusBtn_Clicked);
}

void Research::OnStart() {
    RefreshMaterials(true);
    _juicerSkipBtn->SetActive(false);
    _juicer->OnEvent.Connect(this, [this](const std::string& name) {
        if (name == "get reward") _rewardPoint.Set();
    });
}

// DoResearch passes false to renew the counts while the button stays disabled, and RunJuicer
// passes true at the end. Each count goes to the text of the same index, so there must be a text
// for every material, or at() throws. A count of 3 reads "3/1" with the 3 in green; a 0 is red.
void Research::RefreshMaterials(bool updateButton) {
    for (int i = 0; const int count : MergeStore::GetMaterials()) {
        _materialTexts.at(i++)->SetText(
            fmt::format("<color={}>{}</color>/1", count > 0 ? "#007E00" : "#F21F1F", count));
    }
    if (updateButton) ResearchBtn->SetInteractable(true);
    DoRedDotNotify(MergeStore::IsEnoughResearchMaterials());
}

void Research::DoRedDotNotify(bool show) {
    RedDotEventSender::Trigger(RedDotType::Research, show);
    _redPointImage->GetNode().SetActive(show);
}

Task<> Research::DoResearch() {
    OrderMenuDetailData* food = MergeStore::ResearchFood();
    if (!food) co_return DialogManager::Alert("研發素材不足");

    _juicerSkipBtn->SetActive(true);
    ResearchBtn->SetInteractable(false);
    RefreshMaterials(false);
    tween::Fade(_redPointImage, 0, kBeat);
    AudioManager::PlaySound(SoundType::DoResearch, kSoundChannel, false, true);

    const CancelToken skip = _cts.Renew();
    // Must be fresh before the juicer starts: a completion still set from the last run would bring
    // up the reward at once.
    _rewardPoint = {};
    for (const Ref<Image>& image : _materialImages) Run(FlyIntoJuicer(image, skip));
    Run(RunJuicer(skip));
    // The star level that the recipe earns follows its presentation, or a quit during it.
    PendingGrant starLevel([] { DataModal::Instance().StarRatingData().TryNext(); });
    co_await _rewardPoint;

    co_await RewardFood::Show(*food);
    tween::Fade(_redPointImage, 1, kBeat);
    starLevel.HandOver();
}

Task<> Research::FlyIntoJuicer(Ref<Image> image, CancelToken skip) {
    if (co_await Delay(kBeat, skip) == Wait::Cancelled) co_return;
    Node& node = image->GetNode();
    const Vec2 home = node.AnchoredPosition();
    co_await tween::Sequence(node)
        .Append(tween::Move(node, _juicer->GetNode().Position(), kBeat).SetEase(Ease::InOutCubic))
        .Join(tween::Fade(image, 0, kBeat).SetEase(Ease::InOutCubic))
        .AppendInterval(kBeat)
        .CancelOn(skip);
    // Reached after a skip as well as after a full flight, so the image is back in place for the
    // next run. A skip during the opening delay returns earlier, with nothing moved yet.
    image->SetColor({});
    node.SetAnchoredPosition(home);
}

Task<> Research::RunJuicer(CancelToken skip) {
    // A cut animation may not get as far as its "get reward" event, so the skip sets the
    // completion itself; DoResearch could wait for ever otherwise.
    if (co_await _juicer->SetAnimation("ani_juicer_play", false)->Completed(skip) == Wait::Cancelled) {
        AudioManager::StopSound(SoundType::DoResearch);
        _rewardPoint.Set();
    }
    _juicer->SetAnimation("ani_juicer_idle", true);
    _juicerSkipBtn->SetActive(false);
    RefreshMaterials(true);
}

void Research::JuicerSkipBtn_Clicked() {
    _juicerSkipBtn->SetActive(false);
    _cts.Cancel();
}

bool Research::OnBackBtnClicked() {
    if (!_juicerSkipBtn->ActiveSelf()) return true;
    JuicerSkipBtn_Clicked();
    return false;
}

void Research::PlusMinusBtn_Clicked(int materialId) {
    MergeStore::AddMaterial(std::abs(materialId), materialId > 0 ? 1 : -1);
    RefreshMaterials(true);
}

}  // namespace velvaro
