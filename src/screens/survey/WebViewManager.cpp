/*
 * Opens one survey page at a time and turns its signals into a single answer for whoever asked. A
 * "finished" message or a close request ends in WebViewShouldClose, which passes on _finished. A
 * loading error or a cancel goes straight to CloseWebView, which drops the callback unanswered.
 */
#include "screens/survey/WebViewManager.h"

#include "engine/scene/Template.h"
#include "net/SocketManager.h"
#include "platform/Deployment.h"
#include "platform/DeviceIdentity.h"
#include "platform/HttpRequest.h"
#include "screens/survey/SurvayWebViewLayer.h"
#include "widgets/dialogs/CommonDialog.h"
#include "widgets/stack/TransformFindLock576.h"

namespace velvaro {
namespace {

constexpr std::chrono::seconds kCheckTimeout{5};

}  // namespace

VELVARO_COMPONENT(WebViewManager);

void WebViewManager::OpenSurvayWebView(std::function<void(bool)> callback) {
    // This also discards the callback of a page that is still open. It has to come before the
    // assignment below, because CloseWebView clears _survayCallback.
    CloseWebView();
    _survayCallback = std::move(callback);
    _finished = false;
    _webViewGO = &Instantiate("Prefabs/UIWebView/SurvayWebView", *TransformFindLock576::FindLock576(GetNode()));
    auto& layer = _webViewGO->Require<SurvayWebViewLayer>();
    layer.CancelClicked = [this] { CloseWebView(); };

    _webView = layer.webView;
    _webView->OnLoadingError.Connect(this, &WebViewManager::OnLoadingError);
    _webView->OnShouldClose.Connect(this, [this] { WebViewShouldClose(); });
    _webView->OnMessageReceived.Connect(this, &WebViewManager::OnMessageReceived);
    // The page and whoever serves it learn which player answers, but not the id that logs the player in.
    _webView->Load(fmt::format("{}&rid={}&uuid={}", Deployment::Current().SurveyUrlWithToken(), SocketManager::RID(),
                               UrlEscape(Pseudonym(SocketManager::UUID()))),
                   "quillmar");
}

void WebViewManager::CloseWebView() {
    _survayCallback = nullptr;
    if (!_webViewGO) return;
    std::exchange(_webView, nullptr)->Close();
    std::exchange(_webViewGO, nullptr)->Destroy();
}

bool WebViewManager::WebViewShouldClose() {
    // The copy is needed because CloseWebView empties the member. Answering after the close lets
    // the callback open a new page without this call closing it again.
    const auto callback = _survayCallback;
    CloseWebView();
    if (callback) callback(_finished);
    return true;
}

void WebViewManager::OnLoadingError() {
    CloseWebView();
    // In the queue it would wait unseen behind the invitation, which outranks it.
    CommonDialogHelper::ShowRemindText("網路連結失敗\n請確認您的網路連線並重試", {}, /*management=*/false);
}

void WebViewManager::OnMessageReceived(const std::string& path) {
    if (path != "finished") return;
    // Set before the close, since WebViewShouldClose reads it for the answer. A page closed
    // without this message answers false.
    _finished = true;
    WebViewShouldClose();
}

Task<bool> WebViewManager::CheckInternetConnectivityAsync() {
    HttpRequest request(Deployment::Current().CheckUrl, kCheckTimeout, HttpRequest::Schemes::HttpOrHttps);
    co_return (co_await request.Response()).IsSuccess();
}

}  // namespace velvaro
