// The local stand-in for the game server: the proxy lookup and the one proxy that it names. It runs while it lives.
#pragma once

#include "server/Proxy.h"
#include "server/WebPage.h"

namespace velvaro::server {

class GameServer {
public:
    // Keeps its credentials and records in the folder. Port 0 takes a free one. Throws when it cannot start.
    explicit GameServer(const std::filesystem::path& folder, int lookupPort = 0, int proxyPort = 0);

    const std::string& LookupUrl() const { return _lookup.Origin(); }
    const std::filesystem::path& CertificateFile() const { return _credentials.certificateFile; }

private:
    Credentials _credentials;
    Proxy _proxy;
    WebPage _lookup;
};

}  // namespace velvaro::server
