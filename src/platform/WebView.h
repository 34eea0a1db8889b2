// A web page, shown over this node's rectangle by velvaro-browser, which lies beside the game's program. The page goes
// with the component, and with the game however that ends.
#pragma once

#include <sys/types.h>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velvaro {

class WebView : public Component {
public:
    ~WebView() override { Close(); }

    // Links of the scheme are not followed, but come as messages. Events come no earlier than the next frame.
    void Load(const std::string& url, const std::string& messageScheme);
    void Close();

    Signal<> OnPageFinished;
    // Also when the browser cannot start, or dies. The page is closed by then.
    Signal<> OnLoadingError;
    // The player or the page wants it closed.
    Signal<> OnShouldClose;
    // The link's path, without its query.
    Signal<const std::string&> OnMessageReceived;

private:
    void OnFrame() override;
    void Dispatch(std::string_view line);
    void Fail(std::string_view reason);

    int _socket = -1;
    pid_t _browser = 0;
    std::string _received;
};

}  // namespace velvaro
