/*
 * Runs a dialog through opening and closing. StartDialogAnimation may be called again to show the
 * dialog once more; CloseDialogAnimation is final, and the flag behind IsClosing then turns away
 * further calls of both. The close ends in FinishClosing, which tells the listeners and then
 * removes the dialog. While enabled, the dialog is registered with PushScene for the back key.
 */
#include "widgets/dialogs/BaseDialog.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr float kBackdropAlpha = .8f;

}  // namespace

void BaseDialog::Describe(ComponentSchema& s) {
    s.Field("DIALOG_ANIMATION_TIME", &BaseDialog::_animationTime)
        .Field("OpenNeedAnimation", &BaseDialog::OpenNeedAnimation)
        .Field("blockRectTrans", &BaseDialog::_blockRectTrans)
        .Field("blockImage", &BaseDialog::_blockImage)
        .Field("mainRectTrans", &BaseDialog::_mainRectTrans)
        .Handler("OnKeyBackPressed", &BaseDialog::OnKeyBackPressed);
}

void BaseDialog::OnEnable() {
    PushScene::AddBackKey(this);
}

void BaseDialog::OnDisable() {
    PushScene::RemoveBackKey(this);
}

void BaseDialog::StartDialogAnimation() {
    if (IsClosing()) return;
    GetNode().SetActive(true);
    // An opening cut short before DialogDidOpen leaves the flag unset, so the next one starts from
    // scale 0 again. Without animation the end values are set at once, and the sequence of 0
    // seconds is still needed to call DialogDidOpen.
    const bool animate = OpenNeedAnimation && !_didOpenAnimation;
    const float seconds = animate ? _animationTime : 0;
    _mainRectTrans->SetScale(animate ? 0.f : 1.f);
    _blockImage->SetAlpha(animate ? 0 : kBackdropAlpha);
    _opening.Kill();
    _opening = tween::Sequence(this)
                   .Append(tween::Fade(_blockImage, kBackdropAlpha, seconds))
                   .Join(tween::Scale(_mainRectTrans, 1.f, seconds))
                   .OnComplete(this, [this] { DialogDidOpen(); });
}

void BaseDialog::CloseDialogAnimation() {
    if (IsClosing()) return;
    // Set first, so that a second call returns above and the listeners hear of one close only.
    _didCloseAnimation = true;
    _shield.Show(GetNode(), true);
    // An opening still under way would scale the same node up against the close.
    _opening.Kill();
    _blockImage->SetAlpha(0);
    tween::Scale(_mainRectTrans, 0.f, _animationTime).OnComplete(this, [this] { FinishClosing(); });
}

void BaseDialog::FinishClosing() {
    // A listener that fails must not leave an unseen dialog over the game.
    Log::Guard([this] { DialogDidClose.Raise(); });
    _isManagement ? DialogManager::RemoveDialog(*this) : GetNode().Destroy();
}

}  // namespace velvaro
