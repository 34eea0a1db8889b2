/*
 * Runs a reward from its entrance to the end of its dialog, and holds the steps that entrances and
 * closes are built from. Play starts Perform on the reward itself and waits for the reward to be
 * destroyed. Perform awaits the entrance, then a tap, then the subclass's Leave, and closes the
 * dialog.
 */
#include "screens/rewards/Reward.h"

#include "cafe/GameManager.h"
#include "cafe/sound/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "screens/main/MainGameOverlayUI.h"

namespace velvaro {
namespace {

constexpr int kBurstCoins = 10;

}  // namespace

Task<> Reward::Play(Ref<Reward> reward, Task<> entrance) {
    // Shared, because Perform can outlive this coroutine and still needs somewhere to put the
    // exception.
    const auto failure = std::make_shared<std::exception_ptr>();
    reward->Run(reward->Perform(std::move(entrance), failure));
    co_await WaitUntil([&] { return !reward; });
    if (*failure) std::rethrow_exception(*failure);
}

// The dialog closes even after a failure, as it would otherwise block the game for good.
Task<> Reward::Perform(Task<> entrance, std::shared_ptr<std::exception_ptr> failure) {
    try {
        co_await entrance;
        // A tap during the entrance has no effect: it clears a flag that is still false, and this
        // line then sets it.
        _canSkip = true;
        _dialog->ShowTapHint(true);
        co_await WaitUntil([this] { return !_canSkip; });
        _dialog->ShowTapHint(false);
        co_await Leave();
    } catch (const std::exception&) {
        *failure = std::current_exception();
    }
    // Must come before the back press, since the dialog asks OnBackBtnClicked, which answers with
    // this flag.
    _canCloseDialog = true;
    _dialog->OnKeyBackPressed();
}

bool Reward::OnBackBtnClicked() {
    _canSkip = false;
    return _canCloseDialog;
}

void Reward::Open(CanvasGroup& texts) const {
    _dialog->ShowTitleAndLight();
    AudioManager::PlayOneShot(SoundType::RewardDialogOpen, 1);
    FadeIn(texts);
}

void Reward::FadeIn(CanvasGroup& texts) {
    texts.SetAlpha(0);
    tween::Fade(texts, 1, 1);
}

void Reward::Prepare(Image& image, const Sprite* sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
    image.GetNode().SetScale(0);
}

void Reward::Spring(Node& node, float scale) {
    tween::Scale(node, scale, 1).SetEase(Ease::OutElastic);
}

Task<> Reward::Close(Ref<Node> mainTransform, Ref<CanvasGroup> canvasGroup, MainGameButton mainGameButton) {
    // The button has popped out fully before the light, texts and picture move; those then share
    // the same half second.
    const Ref<Node> button = co_await CallButton(mainGameButton, mainTransform);
    _dialog->HideTitleAndLight(kFlightSeconds);
    FadeOut(*canvasGroup);
    co_await FlyInto(button, mainTransform);
    co_await DismissButton(button);
}

void Reward::FadeOut(CanvasGroup& texts) {
    // A short entrance can be tapped away while the one-second fade-in still runs, and both would
    // set the alpha.
    tween::Kill(&texts);
    tween::Fade(texts, 0, kFlightSeconds);
}

Task<> Reward::BurstIntoCoins(Ref<Image> image, float seconds) {
    for (int i = 0; i < kBurstCoins; ++i) GameManager::CreateCoin(image->GetNode().Position(), 0, 0, true);
    image->GetNode().SetAsLastSibling();
    co_await tween::Fade(image, 0, seconds);
}

Task<Ref<Node>> Reward::CallButton(MainGameButton button, Ref<Node> picture, float seconds) {
    const Ref<Node> copy = &MainGameOverlayUI::InstantiateButton(button, *picture->Parent());
    co_await MainGameOverlayUI::PopOutButton(copy, seconds);
    co_return copy;
}

Task<> Reward::FlyInto(Ref<Node> button, Ref<Node> picture, float seconds, float scale) {
    // The button copy has the same parent, so this puts the picture after it among their siblings.
    picture->SetAsLastSibling();
    return MainGameOverlayUI::FlyObject(picture, *button, seconds, scale);
}

Task<> Reward::DismissButton(Ref<Node> button, float seconds) {
    co_await MainGameOverlayUI::PopInButton(button, seconds);
    button->Destroy();
}

}  // namespace velvaro
