/*
 * Shows coins and a story section: the coins pop up first and the section one delay later, and
 * they leave in the same order. Show only forwards its values through Present to Enter, which
 * fills in the pictures and texts.
 */
#include "screens/rewards/RewardStory.h"

#include "data/common/GameItemLoader.h"

namespace velvaro {

VELVARO_COMPONENT(RewardStory);
void RewardStory::Describe(ComponentSchema& s) {
    s.Field("coinImage", &RewardStory::_coinImage)
        .Field("coinText", &RewardStory::_coinText)
        .Field("sectionImage", &RewardStory::_sectionImage)
        .Field("sectionText", &RewardStory::_sectionText)
        .Field("textCanvasGroup", &RewardStory::_textCanvasGroup);
}

Task<> RewardStory::Show(int coinNum, std::string sectionID, std::string sectionName) {
    return Present(nullptr, RewardTitle::GET, &RewardStory::Enter, coinNum, std::move(sectionID),
                   std::move(sectionName));
}

Task<> RewardStory::Enter(int coinNum, std::string sectionID, std::string sectionName) {
    Open(*_textCanvasGroup);
    _sectionImage->SetSprite(GameItemLoader::LoadGameUISprite(sectionID));
    _sectionImage->SetNativeSize();
    // This enlargement sits on the image itself, while springing and flying act on its parent, so
    // neither overwrites the other.
    _sectionImage->GetNode().SetScale(4);
    _coinText->SetText(std::to_string(coinNum));
    _sectionText->SetText(std::move(sectionName));

    Node& coin = _coinImage->GetNode();
    // Both scales are read before they are zeroed, as they are handed to Spring later.
    const float coinScale = coin.Scale().x;
    const float sectionScale = SectionFrame().Scale().x;
    coin.SetScale(0);
    SectionFrame().SetScale(0);
    co_await Delay(kPopDelay);
    Spring(coin, coinScale);
    co_await Delay(kPopDelay);
    Spring(SectionFrame(), sectionScale);
}

Task<> RewardStory::Leave() {
    Dialog().HideTitleAndLight(kFlightSeconds);
    co_await BurstIntoCoins(_coinImage, kFlightSeconds);
    // The button is called only once the coin burst has finished, and it must exist before the
    // section can fly into it.
    const Ref<Node> button = co_await CallButton(MainGameButton::Story, &SectionFrame());
    FadeOut(*_textCanvasGroup);
    co_await FlyInto(button, &SectionFrame());
    co_await DismissButton(button);
}

}  // namespace velvaro
