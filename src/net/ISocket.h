// One connection that carries lines of text. Its events come on any thread.
#pragma once

#include <span>
#include <string>

#include "net/SharedEvent.h"

namespace Quillmar::Net {

// What may wait on the game's side of a connection, in each of its queues; a sound server never comes near it.
inline constexpr size_t kMaxWaitingLines = 1000;
inline constexpr size_t kMaxWaitingBytes = 16 << 20;

enum class ConnectionState { Connecting, Connected, Closing, Closed, Reconnecting, Disconnected = Closed };

class ISocket {
public:
    using Bytes = std::span<const std::byte>;

    virtual ~ISocket() = default;

    virtual ConnectionState State() const = 0;
    virtual void Connect(const std::string& url) = 0;
    virtual void Connect(const std::string& host, int port) = 0;
    virtual void CloseImmediately() = 0;
    virtual void Close(int code, const std::string& reason) = 0;
    // Answers false, and sends nothing, for a text that is more than one line. A text that would take what waits to be
    // sent past its bounds fails the connection instead.
    virtual bool Send(const std::string& text) = 0;
    virtual void Send(Bytes bytes) = 0;
    // Closes; once it has returned, no event comes. Not to be called by a listener.
    virtual void Dispose() = 0;

    Tools::SharedEvent<ISocket&> Opened;
    Tools::SharedEvent<ISocket&, const std::string&> TextReceived;
    Tools::SharedEvent<ISocket&, Bytes> DataReceived;
    Tools::SharedEvent<ISocket&, int /*code*/, const std::string& /*reason*/> Closed;
    Tools::SharedEvent<ISocket&, const std::exception&> ErrorOccurred;
};

}  // namespace Quillmar::Net
