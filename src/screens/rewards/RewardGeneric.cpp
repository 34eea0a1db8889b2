/*
 * Lays out up to three items in a centred row, springs them up, and on leaving sends them off one
 * after another, each by its TargetButton. Enter keeps the items and the ticket target in members,
 * because Leave takes no arguments and reads them from there. Image i, text i and item i belong
 * together throughout.
 */
#include "screens/rewards/RewardGeneric.h"

#include "cafe/GamePoints.h"
#include "cafe/sound/AudioManager.h"
#include "screens/main/MainGameOverlayUI.h"

namespace velvaro {
namespace {

constexpr int kMostItems = 3;
constexpr float kTicketSeconds = .8f;

// Centres the row on zero: three items stand at -160, 0 and 160, two at -100 and 100, and a single
// one at 0.
float OffsetOf(int index, int count) {
    const float spacing = count == 2 ? 200 : 160;
    return (index - (count - 1) / 2.f) * spacing;
}

}  // namespace

VELVARO_COMPONENT(RewardGeneric);
void RewardGeneric::Describe(ComponentSchema& s) {
    s.Field("genericImages", &RewardGeneric::_genericImages)
        .Field("genericTexts", &RewardGeneric::_genericTexts)
        .Field("genericCanvasGroup", &RewardGeneric::_genericCanvasGroup);
}

Task<> RewardGeneric::Show(std::vector<RewardItem> rewardItems, RewardTitle title, std::optional<Vec2> target) {
    return Present(nullptr, title, &RewardGeneric::Enter, std::move(rewardItems), target);
}

Task<> RewardGeneric::Enter(std::vector<RewardItem> items, std::optional<Vec2> target) {
    // pop_back does the cutting, as resize would need a default constructor and erase an
    // assignment, and the const members of RewardItem rule out both.
    _items = std::move(items);
    while (Count(_items) > kMostItems) _items.pop_back();
    _targetPosition = target;
    Open(*_genericCanvasGroup);

    const int count = Count(_items);
    // Runs over the images and not the items, so that surplus slots are hidden.
    for (int i = 0; i < Count(_genericImages); ++i) {
        for (Node* node : {&_genericImages[i]->GetNode(), &_genericTexts.at(i)->GetNode()}) {
            node->SetActive(i < count);
            node->SetLocalPosition({OffsetOf(i, count), node->LocalPosition().y});
        }
        if (i >= count) continue;
        Prepare(*_genericImages[i], _items[i].Sprite);
        _genericTexts[i]->SetText(_items[i].Text);
    }
    co_await Delay(kPopDelay);
    for (int i = 0; i < count; ++i) Spring(_genericImages.at(i)->GetNode(), _items[i].SpriteScale);
}

Task<> RewardGeneric::Leave() {
    Dialog().HideTitleAndLight(kFlightSeconds);
    FadeOut(*_genericCanvasGroup);

    float seconds = kFlightSeconds;
    Ref<Node> button;
    for (int i = 0; i < Count(_items); ++i) {
        const MainGameButton target = _items[i].TargetButton;
        const float landingScale = _items[i].SpriteScale * kLandingScale;
        const Ref<Node> slot = &_genericImages[i]->GetNode();
        if (target == MainGameButton::Coin) {
            AudioManager::PlayOneShot(SoundType::GameCoinCreate, 1);
            co_await BurstIntoCoins(_genericImages[i], seconds);
        } else if (target == MainGameButton::Gacha) {
            seconds = kTicketSeconds;
            slot->SetAsLastSibling();
            const Vec2 goal = _targetPosition.value_or(GamePoints::Instance()->FlyIntoMoneyPoint->Position());
            co_await MainGameOverlayUI::FlyObject(slot, goal, seconds, landingScale);
        } else {
            // Neighbours with the same target share one button. Of two Synthesis items, the first
            // calls it and leaves it standing, and the second reuses and dismisses it. The
            // exchange empties the variable, so that a later item with another target calls its
            // own.
            if (!button) button = co_await CallButton(target, slot, seconds);
            co_await FlyInto(button, slot, seconds, landingScale);
            const bool neededAgain = i + 1 < Count(_items) && _items[i + 1].TargetButton == target;
            if (!neededAgain) co_await DismissButton(std::exchange(button, nullptr), seconds);
        }
    }
}

}  // namespace velvaro
