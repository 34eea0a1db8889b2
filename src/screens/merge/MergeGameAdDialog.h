// The panel of a box on the board: what it may hold, how long it stays, and the video that opens it.
#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/merge/ICountdownable.h"

namespace velvaro {

class MergeGameAdDialog : public Component, public ICountdownable {
public:
    static void Describe(ComponentSchema& s);

    // The callback learns, once the panel has closed, whether the box was opened.
    void Show(int itemNum, int min, int max, LocalTime expireTime, std::function<void(bool)> callback);
    void CloseBtn_Clicked() { Close(false); }

    bool ShouldCountdown() const override { return _shouldCountdown; }
    void Countdown() override;

private:
    void OnStart() override;
    void PlayAdBtn_Clicked();
    void Close(bool result);

    Ref<Node> _panel;
    Ref<Text> _title;
    Ref<SkeletonGraphic> _boxSpine;
    Ref<Image> _textIcon;
    Ref<Text> _minMaxText;
    Ref<Text> _countdownText;
    Ref<Button> _watchAdBtn;

    LocalTime _expireTime{};
    std::function<void(bool)> _callback;
    bool _isClosing = false;
    bool _shouldCountdown = false;
};

}  // namespace velvaro
