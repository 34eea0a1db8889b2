/*
 * Gives a test one end of a loopback TCP connection, taken from its own listener or dialled, and
 * exchanges newline-ended frames over it. One connection is held at a time: accepting or dialling
 * drops the one before, with whatever it had received but not handed out. Waits for a caller or
 * for bytes end in an exception after kPatience.
 */
#include "net/Peer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace velvaro {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 10s;

// Also true once the other end has closed, so ReadFrame meets the end of the stream instead of
// timing out.
bool IsReadable(int socket, std::chrono::milliseconds within) {
    pollfd wanted{socket, POLLIN};
    return poll(&wanted, 1, static_cast<int>(within.count())) == 1;
}

sockaddr_in Loopback(int port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(what);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

Peer::Peer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system pick a free one, which getsockname writes back into address.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    Require(!bind(_listener, generic, size) && !listen(_listener, 8) && !getsockname(_listener, generic, &size),
            "cannot listen");
    _port = ntohs(address.sin_port);
}

Peer::~Peer() {
    HangUp();
    close(_listener);
}

void Peer::Accept() {
    Require(IsReadable(_listener, kPatience), "nobody connected");
    HangUp();
    _connection = accept(_listener, nullptr, nullptr);
}

bool Peer::HasCaller() const {
    return IsReadable(_listener, 0ms);
}

void Peer::Dial(int port) {
    HangUp();
    _connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    Require(!connect(_connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), "cannot connect");
}

void Peer::Write(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // process.
    send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Peer::ReadFrame() {
    // One recv may bring part of a frame or several: of "ab\ncd", "ab" is returned and "cd" waits
    // for the next call.
    while (_received.find('\n') == _received.npos) {
        Require(IsReadable(_connection, kPatience), "nothing was sent");
        char bytes[4096];
        const ssize_t size = recv(_connection, bytes, sizeof bytes, 0);
        if (size <= 0) return std::nullopt;
        _received.append(bytes, size);
    }
    const std::string frame = _received.substr(0, _received.find('\n'));
    _received.erase(0, frame.size() + 1);
    return frame;
}

std::optional<std::string> Peer::ReadCommand() {
    while (const auto frame = ReadFrame()) {
        // Skips "x_ab" but returns "xab" as "ab".
        if (frame->at(1) != '_') return frame->substr(1);
    }
    return std::nullopt;
}

void Peer::HangUp() {
    if (_connection >= 0) close(std::exchange(_connection, -1));
    _received.clear();
}

}  // namespace velvaro
