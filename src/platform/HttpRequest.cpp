/*
 * Runs an HTTP GET with libcurl on a worker thread. The constructor starts the thread, which sets
 * up one transfer in Get, drives it in Perform until it ends or a stop is requested, then stores
 * the response and raises the done flag. Response waits for that flag frame by frame, so the
 * thread that awaits it is not blocked by the network.
 */
#include "platform/HttpRequest.h"

#include <curl/curl.h>

#include "engine/async/Wait.h"
#include "platform/Deployment.h"

namespace velvaro {
namespace {

constexpr size_t kLongestBody = 16 << 20;
constexpr long kMostRedirects = 32;
constexpr int kPollMilliseconds = 1000;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

size_t Append(char* data, size_t, size_t size, void* to) {
    std::string& body = *static_cast<std::string*>(to);
    // A body of exactly 16777216 bytes still fits; one byte more ends the transfer with a write
    // error.
    if (body.size() + size > kLongestBody) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    const Owned<char, curl_free> owned(host);
    return host == std::string_view("127.0.0.1") || host == std::string_view("localhost");
}

CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Declared after the multi handle, so it is unregistered before that handle is freed. A wakeup
    // sent before the poll begins makes that next poll return at once.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    // A transfer that was stopped midway has left no message, and so counts as aborted.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout, HttpRequest::Schemes schemes,
                 const std::string& caFile, const std::stop_token& stop) {
    HttpResponse response;
    // Declared before the transfer, which keeps a pointer to it until its cleanup.
    char problem[CURL_ERROR_SIZE] = "";
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, schemes == HttpRequest::Schemes::HttpsOnly ? "https" : "http,https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    // An abandoned request does not wait for its name to resolve.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ERRORBUFFER, problem);
    set(CURLOPT_WRITEFUNCTION, Append);
    set(CURLOPT_WRITEDATA, &response.body);
    // The system's folder of certificates stays trusted.
    if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
    // A web proxy named in the environment cannot reach this machine's loopback.
    if (IsLoopback(url)) set(CURLOPT_PROXY, "");

    if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK)
        response.error = *problem ? problem : curl_easy_strerror(result);
    long status = 0;
    // Stays 0 when no answer came; a 404 sets both the error and the status.
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, std::chrono::milliseconds timeout, Schemes schemes) {
    [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The certificate file is looked up here, on the constructing thread, and moved into the
    // worker's own captures.
    _worker = std::jthread([=, this, caFile = Deployment::Current().CaFileFor(url)](const std::stop_token& stop) {
        _response = Get(url, timeout, schemes, caFile, stop);
        // Set last: whoever sees true may read the response without a lock.
        _done = true;
    });
}

Task<HttpResponse> HttpRequest::Response() {
    co_await NextFrame();
    co_await WaitUntil([this] { return IsDone(); });
    co_return _response;
}

std::string UrlEscape(std::string_view text) {
    // To curl a length of 0 means that it should measure the text itself, which needs a terminator
    // that a view may lack.
    if (text.empty()) return {};
    return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

}  // namespace velvaro
