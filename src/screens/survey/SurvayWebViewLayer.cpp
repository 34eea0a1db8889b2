/*
 * Keeps the layer registered with PushScene for the back key while it is enabled, so the two calls
 * must stay a pair.
 */
#include "screens/survey/SurvayWebViewLayer.h"

#include "widgets/stack/PushScene.h"

namespace velvaro {

VELVARO_COMPONENT(SurvayWebViewLayer);
void SurvayWebViewLayer::Describe(ComponentSchema& s) {
    s.Field("webView", &SurvayWebViewLayer::webView).Handler("OnCancelClicked", &SurvayWebViewLayer::OnCancelClicked);
}

void SurvayWebViewLayer::OnEnable() {
    PushScene::AddBackKey(this);
}

void SurvayWebViewLayer::OnDisable() {
    PushScene::RemoveBackKey(this);
}

}  // namespace velvaro
