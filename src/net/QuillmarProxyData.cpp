/*
 * Reads the lookup's reply into a QuillmarProxyData and pairs its hosts with its ports, in the
 * order in which they are to be tried.
 */
#include "net/QuillmarProxyData.h"

#include "net/JsonFields.h"

namespace Quillmar::Net {

QuillmarProxyData QuillmarProxyData::Parse(const std::string& body) {
    const nlohmann::json reply = ParseLeniently(body);
    if (!reply.is_object()) throw std::runtime_error("not a JSON object");
    // Absent or null gives 0, and "443" reads like 443; a list, an object or true throws, naming
    // only the field.
    const auto number = [&](const char* name) {
        const auto value = IntField(reply, name);
        if (!value && reply.contains(name) && !reply[name].is_null())
            throw std::runtime_error(fmt::format("{} is not a whole number", name));
        return value.value_or(0);
    };
    return {
        .PPort = number("PPort"),
        .PPort2 = number("PPort2"),
        .PHostX = TextField(reply, "PHostX"),
        .PKey = TextField(reply, "PKey").value_or(""),
        .enable_proxy_reconnect = number("enable_proxy_reconnect"),
    };
}

std::vector<ProxyHostData> QuillmarProxyData::Candidates() const {
    std::vector<ProxyHostData> candidates;
    // Without PHostX there are none. "a,b" with ports 1 and 2 gives a:1, a:2, b:1, b:2.
    if (!PHostX) return candidates;
    for (const std::string& host : velvaro::Split(*PHostX, ',')) {
        for (const int port : {PPort, PPort2}) candidates.push_back({host, port});
    }
    return candidates;
}

}  // namespace Quillmar::Net
