#include "server/Proxy.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include "server/Conversation.h"
#include "server/Records.h"

namespace velvaro::server {
namespace {

using asio::ip::tcp;

constexpr size_t kLongestFrame = 16 << 20;

// Lives as long as a read or a write of its own is pending.
class Client : public std::enable_shared_from_this<Client> {
public:
    Client(tcp::socket socket, Conversation conversation)
        : _socket(std::move(socket)), _conversation(std::move(conversation)) {
        std::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    void Read() {
        asio::async_read_until(_socket, asio::dynamic_buffer(_received, kLongestFrame), '\n',
                               [self = shared_from_this()](std::error_code error, size_t size) {
                                   if (!error) self->Answer(size);
                               });
    }

private:
    void Answer(size_t frameSize) {
        const auto reply = _conversation.Answer({_received.data(), frameSize - 1});
        _received.erase(0, frameSize);
        if (!reply) return;
        if (reply->empty()) return Read();
        _reply = *reply + '\n';
        asio::async_write(_socket, asio::buffer(_reply), [self = shared_from_this()](std::error_code error, size_t) {
            if (!error) self->Read();
        });
    }

    tcp::socket _socket;
    Conversation _conversation;
    std::string _received;
    std::string _reply;
};

}  // namespace

struct Proxy::Listener {
    Listener(const std::filesystem::path& recordsFile, std::string key, uint16_t port)
        : records(recordsFile), proxyKey(std::move(key)), acceptor(context, {asio::ip::address_v4::loopback(), port}) {}

    void Accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) std::make_shared<Client>(std::move(socket), Conversation(records, proxyKey))->Read();
            Accept();
        });
    }

    Records records;
    std::string proxyKey;
    asio::io_context context;
    tcp::acceptor acceptor;
};

Proxy::Proxy(const std::filesystem::path& recordsFile, std::string proxyKey, int port)
    : _listener(std::make_unique<Listener>(recordsFile, std::move(proxyKey), port)),
      _port(_listener->acceptor.local_endpoint().port()) {
    _listener->Accept();
    _thread = std::jthread([this] { _listener->context.run(); });
}

Proxy::~Proxy() {
    _listener->context.stop();
}

}  // namespace velvaro::server
