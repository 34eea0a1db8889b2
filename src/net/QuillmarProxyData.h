// The answer of the proxy lookup, and the endpoints that it names.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillmar::Net {

struct ProxyHostData {
    std::string Host;
    int Port = 0;
    bool IsTCP = true;

    bool operator==(const ProxyHostData&) const = default;
};

struct QuillmarProxyData {
    // Throws std::runtime_error, whose message quotes nothing of the body.
    static QuillmarProxyData Parse(const std::string& body);
    // Each host with the first port and then with the second.
    std::vector<ProxyHostData> Candidates() const;

    int PPort = 0;
    int PPort2 = 0;
    std::optional<std::string> PHostX;
    std::string PKey;
    int enable_proxy_reconnect = 0;
};

}  // namespace Quillmar::Net
