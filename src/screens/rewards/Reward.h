// What all presentations of a reward share: an entrance, one tap or the back key, and a close that takes the dialog
// with it. None changes game data. Each has a static Show, which completes when its dialog is gone; once the dialog is
// open, the presentation goes on even if nobody waits for it any more. A presentation without a template is passed
// over, and any other failure faults Show.
#pragma once

#include "engine/ui/Canvas.h"
#include "screens/main/MainGameButton.h"
#include "screens/rewards/RewardDialog.h"

namespace velvaro {

class Reward : public Component {
public:
    // True when the dialog may close.
    bool OnBackBtnClicked();
    void SetRewardDialog(RewardDialog& dialog) { _dialog = &dialog; }

protected:
    static constexpr float kFlightSeconds = .5f;
    static constexpr float kLandingScale = .2f;
    static constexpr float kPopDelay = .1f;

    template <class T, class... Args>
    static Task<> Present(Ref<Node> parent, RewardTitle title, Task<> (T::*enter)(Args...),
                          std::type_identity_t<Args>... args) {
        const Ref<T> reward = co_await RewardDialog::Load<T>(parent);
        if (!reward) co_return;
        reward->Dialog().SetTitle(title);
        co_await Play(reward, (*reward.*enter)(std::move(args)...));
    }

    RewardDialog& Dialog() const { return *_dialog; }

    // Steps of entrances. Open brings in the title, the light and the texts, with the opening sound.
    void Open(CanvasGroup& texts) const;
    static void FadeIn(CanvasGroup& texts);
    // At its native size, and shrunk to nothing.
    static void Prepare(Image& image, const Sprite* sprite);
    static void Spring(Node& node, float scale);

    // Steps of closes. Close is the standard one, in which the picture flies into its button.
    Task<> Close(Ref<Node> mainTransform, Ref<CanvasGroup> canvasGroup, MainGameButton mainGameButton);
    static void FadeOut(CanvasGroup& texts);
    static Task<> BurstIntoCoins(Ref<Image> image, float seconds);
    // The copy of the button comes to lie beside the picture.
    static Task<Ref<Node>> CallButton(MainGameButton button, Ref<Node> picture, float seconds = kFlightSeconds);
    static Task<> FlyInto(Ref<Node> button, Ref<Node> picture, float seconds = kFlightSeconds,
                          float scale = kLandingScale);
    static Task<> DismissButton(Ref<Node> button, float seconds = kFlightSeconds);

private:
    // The close animation, which the tap starts.
    virtual Task<> Leave() = 0;

    static Task<> Play(Ref<Reward> reward, Task<> entrance);
    Task<> Perform(Task<> entrance, std::shared_ptr<std::exception_ptr> failure);

    Ref<RewardDialog> _dialog;
    bool _canSkip = false;
    bool _canCloseDialog = false;
};

}  // namespace velvaro
