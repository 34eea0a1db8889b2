#include "server/Listener.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>

namespace velvaro::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr rlim_t kMostConnections = 1024;
// For the records, the certificate, the listeners and whatever else the process opens.
constexpr rlim_t kSpareFiles = 64;
constexpr auto kPauseAfterFailure = 100ms;

std::atomic<int> taken = 0;

tcp::acceptor Listen(asio::io_context& context, int port) try {
    return {context, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}};
} catch (const std::system_error& error) {
    throw std::runtime_error("The server cannot listen on port " + std::to_string(port) + ": " + error.what());
}

}  // namespace

std::optional<Place> Place::Take() {
    if (taken.fetch_add(1) < Most()) return Place();
    --taken;
    return std::nullopt;
}

int Place::Most() {
    static const int most = [] {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        return static_cast<int>(std::min(files.rlim_cur - std::min(files.rlim_cur / 2, kSpareFiles), kMostConnections));
    }();
    return most;
}

Place::~Place() {
    if (_taken) --taken;
}

Listener::Listener(int port, Handler handler)
    : _handler(std::move(handler)),
      _acceptor(Listen(_context, port)),
      _pause(_context),
      _port(_acceptor.local_endpoint().port()) {
    Accept();
    _thread = std::jthread([this] { _context.run(); });
}

Listener::~Listener() {
    _context.stop();
}

void Listener::Accept() {
    _acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
        if (error) {
            // Mostly there is no file left, and trying again at once would fail again as fast as it could.
            _pause.expires_after(kPauseAfterFailure);
            return _pause.async_wait([this](std::error_code stopped) {
                if (!stopped) Accept();
            });
        }
        // Past the most, the socket closes as it goes.
        if (auto place = Place::Take()) _handler(std::move(socket), std::move(*place));
        Accept();
    });
}

}  // namespace velvaro::server
