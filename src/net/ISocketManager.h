// All that the bridge knows of the game.
#pragma once

#include <functional>

namespace Quillmar::Net {

class ISocketManager {
public:
    virtual ~ISocketManager() = default;

    // May be called from any thread.
    virtual void QueueOnMainThread(std::function<void()> action) = 0;
    virtual void GetProxyFailed() = 0;
    // The last candidate closed or failed.
    virtual void SocketClosed() = 0;
};

}  // namespace Quillmar::Net
