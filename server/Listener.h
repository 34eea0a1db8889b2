// Takes TCP connections on loopback, on a thread of its own, and hands each to a handler on that thread. A crowd cannot
// take the process's last files: past the connections that it may hold, a newcomer is closed at once, so that it learns
// at once instead of waiting unanswered; and when accepting fails, as it does when no file is left, the listener pauses
// before it tries again.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <functional>
#include <optional>
#include <thread>

namespace velvaro::server {

// One of the connections that the process holds at once, over all its listeners; it counts until it is destroyed.
class Place {
public:
    // None when the process holds its most already.
    static std::optional<Place> Take();
    // No more than 1024, leaving 64 of the files that the process may open to the rest (half when it may open few).
    static int Most();

    Place(Place&& other) noexcept : _taken(std::exchange(other._taken, false)) {}
    Place& operator=(Place&&) = delete;
    ~Place();

private:
    Place() = default;

    bool _taken = true;
};

class Listener {
public:
    using Handler = std::function<void(asio::ip::tcp::socket, Place)>;

    // Port 0 takes a free one. Throws when it cannot listen.
    Listener(int port, Handler handler);
    // The connections end with it.
    ~Listener();

    int Port() const { return _port; }

private:
    void Accept();

    Handler _handler;
    asio::io_context _context;
    asio::ip::tcp::acceptor _acceptor;
    asio::steady_timer _pause;
    int _port;
    std::jthread _thread;
};

}  // namespace velvaro::server
