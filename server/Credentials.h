// The server's certificate and its proxy key. They are made on first start, readable by the user alone.
#pragma once

#include <filesystem>
#include <string>

namespace velvaro::server {

struct Credentials {
    // Makes the folder and whatever it lacks. Throws when it cannot.
    static Credentials LoadOrMake(const std::filesystem::path& folder);

    // Self-signed, for 127.0.0.1 alone.
    std::filesystem::path certificateFile;
    std::filesystem::path privateKeyFile;
    std::string proxyKey;
};

}  // namespace velvaro::server
