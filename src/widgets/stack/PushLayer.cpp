/*
 * Carries a layer through opening and closing. Toggle starts the change and FinishToggle ends it,
 * either in the same call or when the scale tween completes. A layer that takes the back key is
 * registered with PushScene only while it is enabled.
 */
#include "widgets/stack/PushLayer.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {

VELVARO_COMPONENT(PushLayer);
void PushLayer::Describe(ComponentSchema& s) {
    s.Field("mainContentTrans", &PushLayer::_mainContentTrans)
        .Field("BlockImage", &PushLayer::_blockImage)
        .Field("IsAnimation", &PushLayer::_isAnimation);
}

void PushLayer::OnStart() {
    GetNode().Stretch();
    if (_mainContentTrans) _mainContentTrans->Stretch();
}

void PushLayer::Toggle(bool show, bool destroy) {
    _tween.Kill();
    _closing = !show;
    _shield.Show(GetNode(), _closing);
    if (_blockImage) _blockImage->SetActive(show);
    Log::Guard([&] { show ? OnLayerTweenOpenBegin() : OnLayerTweenCloseBegin(); });
    if (!IsAnimation() || !_mainContentTrans) return FinishToggle(show, destroy);

    // Only opening resets the scale. A close starts from whatever scale the content has reached,
    // so a layer hidden halfway through its opening shrinks from there.
    if (show) _mainContentTrans->SetScale(0);
    const float seconds = show ? PushScene::OPEN_ANI_TIME : PushScene::CLOSE_ANI_TIME;
    _tween =
        tween::Scale(_mainContentTrans, show ? 1.f : 0.f, seconds).SetEase(Ease::InOutQuad).OnComplete(this, [=, this] {
            FinishToggle(show, destroy);
        });
}

void PushLayer::FinishToggle(bool show, bool destroy) {
    GetNode().SetActive(show);
    Log::Guard([&] { show ? OnLayerTweenOpenEnd() : OnLayerTweenCloseEnd(); });
    // Destruction comes last, so the end hook still finds the node, already inactive after a
    // close.
    if (destroy) GetNode().Destroy();
}

VELVARO_COMPONENT(BackKeyLayer);
void BackKeyLayer::Describe(ComponentSchema& s) {
    PushLayer::Describe(s);
    s.Handler("OnKeyBackPressed", &BackKeyLayer::OnKeyBackPressed);
}

void BackKeyLayer::OnKeyBackPressed() {
    // A closing layer has already left the stack, so a second pop would take the layer beneath it.
    if (!IsClosing()) PushScene::PopLayer(1);
}

void BackKeyLayer::OnEnable() {
    PushScene::AddBackKey(this);
}

void BackKeyLayer::OnDisable() {
    PushScene::RemoveBackKey(this);
}

}  // namespace velvaro
