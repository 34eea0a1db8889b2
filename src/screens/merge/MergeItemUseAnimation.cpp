/*
 * Shows the collected item's picture and amount, then runs the callback and destroys the node. An
 * item without a picture skips the animation but still goes through Finish, so the caller is told
 * either way. Disabling the component completes the sequence instead of abandoning it.
 */
#include "screens/merge/MergeItemUseAnimation.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "screens/merge/MergeBoardSetting.h"

namespace velvaro {

VELVARO_COMPONENT(MergeItemUseAnimation);
void MergeItemUseAnimation::Describe(ComponentSchema& s) {
    s.Field("image", &MergeItemUseAnimation::_image).Field("amount", &MergeItemUseAnimation::_amount);
}

void MergeItemUseAnimation::PlayAnimationAsync(Vec2 worldPosition, int itemNum, int number,
                                               std::function<void()> callback) {
    // Stored before the sprite is looked up, because the error path calls Finish too. Finish calls
    // it without a test, so the caller must pass a callback that is not empty.
    _callback = std::move(callback);
    const Sprite* sprite = MergeBoardSetting::GetClickItemSprite(itemNum);
    if (!sprite) {
        Log::Error("PlayAnimationAsync: Sprite is null, itemNum: {}", itemNum);
        return Finish();
    }

    GetNode().SetActive(true);
    GetNode().SetPosition(worldPosition);
    _image->SetSprite(sprite);
    _image->SetNativeSize();
    _amount->SetText(fmt::format("+{}", number));
    _amount->SetAlpha(0);

    constexpr float kRise = 50;
    // The picture shrinks and springs back until .3, then rises and fades; the amount appears from
    // .2 to .3 and rises and fades from .5 to 1 second.
    _sequence = tween::Sequence(this)
                    .Append(tween::PunchScale(_image->GetNode(), -.6f, .3f))
                    .Append(tween::LocalMoveY(_image->GetNode(), kRise, .3f))
                    .Insert(.3f, tween::Fade(_image, 0, .5f))
                    .Insert(.2f, tween::Fade(_amount, 1, .1f))
                    .Insert(.5f, tween::Fade(_amount, 0, .5f))
                    .Insert(.5f, tween::LocalMoveY(_amount->GetNode(), kRise, .5f))
                    .OnComplete(this, [this] { Finish(); });
}

void MergeItemUseAnimation::Finish() {
    std::exchange(_callback, {})();
    GetNode().Destroy();
}

}  // namespace velvaro
