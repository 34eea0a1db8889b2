// Opens the survey page, and tells whether the player finished it.
#pragma once

#include "platform/WebView.h"

namespace velvaro {

class WebViewManager : public Component, public Singleton<WebViewManager> {
public:
    // The callback is not called after a loading error, nor when the player cancels.
    void OpenSurvayWebView(std::function<void(bool finished)> callback);
    void CloseWebView();
    // Closes the page and gives the answer. A close is always allowed.
    bool WebViewShouldClose();

    static Task<bool> CheckInternetConnectivityAsync();

private:
    void OnCreate() override { SetInstance(this); }
    void OnLoadingError();
    void OnMessageReceived(const std::string& path);

    std::function<void(bool)> _survayCallback;
    Ref<Node> _webViewGO;
    Ref<WebView> _webView;
    bool _finished = false;
};

}  // namespace velvaro
