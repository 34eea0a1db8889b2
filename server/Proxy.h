// Takes the game's TCP connections on loopback and holds a Conversation with each, all on one thread.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace velvaro::server {

class Proxy {
public:
    // Port 0 takes a free one. Throws when it cannot listen or open the records.
    Proxy(const std::filesystem::path& recordsFile, std::string proxyKey, int port);
    ~Proxy();

    int Port() const { return _port; }

private:
    struct Listener;

    std::unique_ptr<Listener> _listener;
    int _port;
    std::jthread _thread;
};

}  // namespace velvaro::server
