// What the game shows behind the survey page: a way to cancel. The back key is the page's own close request.
#pragma once

#include "platform/WebView.h"
#include "widgets/stack/IBackKey.h"

namespace velvaro {

class SurvayWebViewLayer : public Component, public IBackKey {
public:
    static void Describe(ComponentSchema& s);

    void OnCancelClicked() { CancelClicked(); }
    void OnKeyBackPressed() override { webView->OnShouldClose.Raise(); }
    bool IsActive() const override { return true; }
    bool IsClosing() const override { return GetNode().IsBeingDestroyed(); }

    Ref<WebView> webView;
    std::function<void()> CancelClicked;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velvaro
