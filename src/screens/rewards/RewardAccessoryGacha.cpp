/*
 * Presents collected clothing fragments with a bar that fills from the old count to the new one.
 * Enter sets up texts and bar, then leaves the filling and the growing picture to run on their
 * own, so the entrance itself is over after kPopDelay. ShowCount writes the label for every stage
 * of the filling.
 */
#include "screens/rewards/RewardAccessoryGacha.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/tween/Tweens.h"

namespace velvaro {

VELVARO_COMPONENT(RewardAccessoryGacha);
void RewardAccessoryGacha::Describe(ComponentSchema& s) {
    s.Field("gachaImage", &RewardAccessoryGacha::_gachaImage)
        .Field("gachaCanvasGroup", &RewardAccessoryGacha::_gachaCanvasGroup)
        .Field("gachaAddNum", &RewardAccessoryGacha::_gachaAddNum)
        .Field("gachaName", &RewardAccessoryGacha::_gachaName)
        .Field("gachaDescription", &RewardAccessoryGacha::_gachaDescription)
        .Field("gachaProgressBarText", &RewardAccessoryGacha::_gachaProgressBarText)
        .Field("gachaProgressBar", &RewardAccessoryGacha::_gachaProgressBar);
}

Task<> RewardAccessoryGacha::Show(const std::string& clothesID, int beforeNum, int addNum, int afterNum, int maxNum) {
    // An id that is not in the collection makes at throw here, before any dialog is loaded.
    return Present(nullptr, RewardTitle::GET, &RewardAccessoryGacha::Enter,
                   DataModal::Instance().ClothesData().CollectionProgress().at(clothesID),
                   CollectedFragments{beforeNum, addNum, afterNum, maxNum});
}

Task<> RewardAccessoryGacha::Enter(const AccessoryBase* item, CollectedFragments fragments) {
    Open(*_gachaCanvasGroup);
    _gachaAddNum->SetText(fmt::format("x{}", fragments.added));
    _gachaName->SetText(item->Name);
    _gachaDescription->SetText(item->Description);

    ShowCount(fragments.before, fragments.needed);
    _gachaProgressBar->minValue = 0;
    _gachaProgressBar->maxValue = fragments.needed;
    _gachaProgressBar->SetValue(fragments.before);
    // Going from 3 to 7 of 10, the label starts at "3 / 10", and a bar value of 5.8 reads "5 /
    // 10". The last callback writes the after count itself, so the final label does not depend on
    // the bar's fractional value.
    Run(_gachaProgressBar->FillCoroutine(
        fragments.after, 1, [=, this] { ShowCount(FloorToInt(_gachaProgressBar->Value()), fragments.needed); },
        [=, this] { ShowCount(fragments.after, fragments.needed); }));

    // Has to be read before Prepare, which sets the scale to 0.
    const float scale = _gachaImage->GetNode().Scale().x;
    Prepare(*_gachaImage, GameItemLoader::LoadGameIconSprite(item->Id));
    co_await Delay(kPopDelay);
    // Not awaited, so a tap can already start the close while the picture is still growing.
    tween::Scale(_gachaImage->GetNode(), scale, 1).SetEase(Ease::OutBack, 2);
}

void RewardAccessoryGacha::ShowCount(int held, int needed) {
    _gachaProgressBarText->SetText(fmt::format("{} / {}", held, needed));
}

Task<> RewardAccessoryGacha::Leave() {
    return Close(&_gachaImage->GetNode(), _gachaCanvasGroup, MainGameButton::Closet);
}

}  // namespace velvaro
