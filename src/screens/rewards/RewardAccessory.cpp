/*
 * Presents a finished piece of clothing by swapping the picture: the image fades and shrinks away,
 * then returns with a bounce. The entrance does by hand what Reward::Open does for others, because
 * it uses the clothing variant of the title and light. Leave is the standard close, into the
 * closet button.
 */
#include "screens/rewards/RewardAccessory.h"

#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/tween/Tweens.h"

namespace velvaro {
namespace {

constexpr float kChangeSeconds = 1.f / 3;
constexpr float kAwaySeconds = .45f;

}  // namespace

VELVARO_COMPONENT(RewardAccessory);
void RewardAccessory::Describe(ComponentSchema& s) {
    s.Field("accessoryImage", &RewardAccessory::_accessoryImage)
        .Field("accessoryCanvasGroup", &RewardAccessory::_accessoryCanvasGroup)
        .Field("accessoryName", &RewardAccessory::_accessoryName)
        .Field("accessorySkillIconSet", &RewardAccessory::_accessorySkillIconSet)
        .Field("accessorySkillText", &RewardAccessory::_accessorySkillText);
}

Task<> RewardAccessory::Show(const AccessoryBase& accessory, RewardTitle rewardTitle) {
    // The accessory travels as a pointer and is read only once the dialog has loaded, so it must
    // live until then.
    return Present(nullptr, rewardTitle, &RewardAccessory::Enter, &accessory);
}

Task<> RewardAccessory::Enter(const AccessoryBase* accessory) {
    Dialog().ShowTitleAndLight_ClothesAccessory();
    AudioManager::PlayOneShot(SoundType::RewardDialogOpen, 1);
    FadeIn(*_accessoryCanvasGroup);
    _accessoryName->SetText(accessory->Name);
    _accessorySkillIconSet->SetSkills({&accessory->Skill, 1}, false);
    _accessorySkillText->SetText(DataModal::Instance().SkillData().GetDescription(accessory->Skill, false));

    Node& picture = _accessoryImage->GetNode();
    // Read before the tweens start, as the last one has to return to the template's own scale.
    const float scale = picture.Scale().x;
    _accessoryImage->SetSprite(GameItemLoader::LoadGameIconSprite(accessory->Id));
    _accessoryImage->SetNativeSize();
    // The awaited sequence takes 1/3 + .45 + 1/3, about 1.12 seconds, and a tap counts only after
    // that.
    co_await tween::Sequence(this)
        .Append(tween::Fade(_accessoryImage, 0, kChangeSeconds))
        .Join(tween::Scale(picture, .5f, kChangeSeconds))
        .AppendInterval(kAwaySeconds)
        .Append(tween::Fade(_accessoryImage, 1, kChangeSeconds))
        .Join(tween::Scale(picture, scale, kChangeSeconds).SetEase(Ease::OutBack, 2.5f));
}

Task<> RewardAccessory::Leave() {
    return Close(&_accessoryImage->GetNode(), _accessoryCanvasGroup, MainGameButton::Closet);
}

}  // namespace velvaro
