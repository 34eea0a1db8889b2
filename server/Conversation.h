// What the server says to one client, line by line. It knows nothing of sockets.
#pragma once

#include <optional>
#include <string>

namespace velvaro::server {

class Records;

class Conversation {
public:
    Conversation(Records& records, std::string proxyKey) : _records(records), _proxyKey(std::move(proxyKey)) {}

    // Takes a frame without its line feed. Gives the reply line, an empty text when there is nothing to say, or none
    // when the client is to be dropped: for a wrong sequence digit, a wrong key or a command before the key.
    std::optional<std::string> Answer(std::string_view frame);

private:
    std::string Login(std::string_view value);
    std::string Save(std::string_view value);
    std::string Delete();

    Records& _records;
    std::string _proxyKey;
    int _nextDigit = 0;
    bool _admitted = false;
    std::optional<int> _rid;
};

}  // namespace velvaro::server
