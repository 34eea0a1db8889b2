// Takes the game's TCP connections on loopback and holds a Conversation with each, all on one thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace velvaro::server {

class Proxy {
public:
    // The game sends a line every two seconds while it lives.
    static constexpr std::chrono::seconds kIdleLimit{20};

    // Port 0 takes a free one. A client that sends no whole line for the idle limit is let go. Throws when it cannot
    // listen or open the records.
    Proxy(const std::filesystem::path& recordsFile, std::string proxyKey, int port,
          std::chrono::milliseconds idleLimit = kIdleLimit);
    ~Proxy();

    int Port() const;

private:
    struct Service;

    std::unique_ptr<Service> _service;
};

}  // namespace velvaro::server
