// The frame around an ad offer's panel, with the watch button and its countdowns.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/dialogs/BaseDialog.h"

namespace velvaro {

class ADDialog : public BaseDialog {
public:
    static void Describe(ComponentSchema& s);

    // Queues a dialog that holds the template named after the panel, which is an AD.
    template <class Panel>
    static Task<Ref<Panel>> Load() {
        const std::string name(ComponentType::NameOf(typeid(Panel)));
        const Ref<ADDialog> shell = co_await LoadShell("ADDialog_" + name);
        Panel& panel = Instantiate("Prefabs/Dialog/AD/" + name, *shell->_viewRoot).Require<Panel>();
        panel.SetADDialog(*shell);
        co_return &panel;
    }

    PriorityLevel GetPriorityLevel() const override { return PriorityLevel::ADDialog; }
    // True while the video on screen is the one that this dialog asked for.
    bool IsWatching() const { return _watching; }

    // Each of these three ends the countdown that was running. Times are Unix seconds.
    void SetWatchADButton(std::string text);
    void MinutesCooldown(int64_t end, std::function<void()> onComplete);
    void ChangeDayCooldown(std::function<void()> onComplete);

    void OnWatchADClicked();
    void OnBackBtnClicked() { OnKeyBackPressed(); }

private:
    using Tick = std::function<void(int64_t secondsLeft)>;

    static Task<Ref<ADDialog>> LoadShell(std::string name);
    void OnCreate() override;
    void OnDestroy() override;
    void ShowButton(bool available);
    Task<> StartCountdown(int64_t end, Tick onTick, std::function<void()> onComplete);
    Text& Label() const { return *_button->GetNode().GetInChildren<Text>(); }

    Ref<Button> _button;
    Color _grayColor;
    Color _greenColor;
    Ref<Image> _adMovieIcon;
    const Sprite* _adAvailableSprite = nullptr;
    Ref<Node> _viewRoot;
    CancelSource _countdown;
    bool _watching = false;
};

}  // namespace velvaro
