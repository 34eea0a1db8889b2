// An HTTP GET that runs on a thread of its own. Certificates and host names are always validated.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/async/Task.h"

namespace velvaro {

struct HttpResponse {
    std::string body;
    // Why no whole answer came, or that its status was 400 or above.
    std::optional<std::string> error;
    int status = 0;

    bool IsSuccess() const { return !error && status / 100 == 2; }
};

class HttpRequest : public Object {
public:
    enum class Schemes { HttpsOnly, HttpOrHttps };

    // Sends the request. Destroying it abandons it at once.
    HttpRequest(std::string url, std::chrono::milliseconds timeout, Schemes schemes);

    bool IsDone() const { return _done; }
    // Ends no earlier than the next frame.
    Task<HttpResponse> Response();

private:
    HttpResponse _response;
    std::atomic<bool> _done = false;
    std::jthread _worker;
};

// Percent-encodes all but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace velvaro
