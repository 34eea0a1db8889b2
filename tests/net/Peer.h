// The far end of a real TCP connection on loopback, played by the test.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace velvaro {

// Waits in real time for what another thread does. Answers false when it has not happened within ten seconds.
bool Eventually(const std::function<bool()>& condition);

class Peer {
public:
    // Listens on a free port.
    Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    int Port() const { return _port; }
    // Takes the next connection in place of the last. Throws when none comes.
    void Accept();
    bool HasCaller() const;
    // Makes a connection instead.
    void Dial(int port);
    void Write(std::string_view bytes) const;
    // The next frame with its sequence digit; none when the connection ends first.
    std::optional<std::string> ReadFrame();
    // The next frame that is not part of the keep-alive, without its digit.
    std::optional<std::string> ReadCommand();
    void HangUp();

private:
    int _listener;
    int _port;
    int _connection = -1;
    std::string _received;
};

}  // namespace velvaro
