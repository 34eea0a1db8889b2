// One listener's handlers for the server's commands.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Quillmar::Net {

struct SocketKeyMap {
    using Handlers = std::map<std::string, std::function<void(const std::string& value)>>;

    // Answers whether the key had a handler.
    bool onReceiveSocket(const std::string& key, const std::string& value) const {
        const auto handler = CallMap.find(key);
        if (handler == CallMap.end()) return false;
        handler->second(value);
        return true;
    }

    const void* Socure = nullptr;
    Handlers CallMap;
};

}  // namespace Quillmar::Net
