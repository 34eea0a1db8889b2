/*
 * Ties the proxy to the lookup reply that tells the game its port and key.
 */
#include "server/GameServer.h"

#include <nlohmann/json.hpp>

namespace velvaro::server {
namespace {

std::string LookupReply(int port, const std::string& proxyKey) {
    const nlohmann::json reply{
        {"PHostX", "127.0.0.1"}, {"PPort", port}, {"PPort2", port}, {"PKey", proxyKey}, {"enable_proxy_reconnect", 0},
    };
    return reply.dump();
}

}  // namespace

// The proxy must be listening before the reply is written: with port 0, only then is its real port
// known.
GameServer::GameServer(const std::filesystem::path& folder, int lookupPort, int proxyPort)
    : _credentials(Credentials::LoadOrMake(folder)),
      _proxy(folder / "records.db", _credentials.proxyKey, proxyPort),
      _lookup(WebPage::Lookup(LookupReply(_proxy.Port(), _credentials.proxyKey)), &_credentials, lookupPort) {}

}  // namespace velvaro::server
