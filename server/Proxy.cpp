/*
 * Runs one Client for each accepted connection, which reads a line, lets its Conversation answer
 * and writes the reply before it reads the next. Handlers of pending reads and writes own the
 * client, so it ends when none is left. A timer that each whole line pushes back closes idle
 * sockets. Service holds the records and the key that the conversations share.
 */
#include "server/Proxy.h"

#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include "server/Conversation.h"
#include "server/Listener.h"
#include "server/Records.h"

namespace velvaro::server {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;

// 16 MiB. A line that does not end within this fails the read, and the client goes.
constexpr size_t kLongestFrame = 16 << 20;

// Lives as long as a read or a write of its own is pending.
class Client : public std::enable_shared_from_this<Client> {
public:
    Client(tcp::socket socket, Place place, Conversation conversation, milliseconds idleLimit)
        : _socket(std::move(socket)),
          _place(std::move(place)),
          _conversation(std::move(conversation)),
          _idleLimit(idleLimit),
          _deadline(_socket.get_executor()) {
        std::error_code ignored;
        _socket.set_option(tcp::no_delay(true), ignored);
    }

    // Kept out of the constructor, since shared_from_this works only once a shared_ptr owns the
    // client.
    void Start() {
        _deadline.expires_after(_idleLimit);
        Watch();
        Read();
    }

private:
    void Read() {
        asio::async_read_until(_socket, asio::dynamic_buffer(_received, kLongestFrame), '\n',
                               [self = shared_from_this()](std::error_code error, size_t size) {
                                   if (!error) self->Answer(size);
                               });
    }

    void Answer(size_t frameSize) {
        _deadline.expires_after(_idleLimit);
        // The size counts the line feed: "0_ping\n" is 7 bytes, and the frame is the first 6.
        // Bytes after it stay in the buffer for the next read, so lines that arrive together are
        // answered in turn.
        const auto reply = _conversation.Answer({_received.data(), frameSize - 1});
        _received.erase(0, frameSize);
        // With no new read or write, the last owner goes when this handler ends, which closes the
        // socket and frees the place.
        if (!reply) return;
        if (reply->empty()) return Read();
        // Kept in a member because the write goes on after this method returns.
        _reply = *reply + '\n';
        asio::async_write(_socket, asio::buffer(_reply), [self = shared_from_this()](std::error_code error, size_t) {
            if (!error) self->Read();
        });
    }

    // Closing ends the pending read or write, and with it the client. A line that is only begun does not count.
    void Watch() {
        // The weak pointer keeps the timer from holding the client alive. Moving the deadline
        // cancels the wait, so this also runs early; it then finds the expiry ahead and waits
        // again.
        _deadline.async_wait([client = weak_from_this()](std::error_code) {
            const auto self = client.lock();
            if (!self) return;
            if (self->_deadline.expiry() > std::chrono::steady_clock::now()) return self->Watch();
            std::error_code ignored;
            self->_socket.close(ignored);
        });
    }

    tcp::socket _socket;
    Place _place;
    Conversation _conversation;
    milliseconds _idleLimit;
    asio::steady_timer _deadline;
    std::string _received;
    std::string _reply;
};

}  // namespace

struct Proxy::Service {
    Service(const std::filesystem::path& recordsFile, std::string key, int port, milliseconds idleLimit)
        : records(recordsFile),
          proxyKey(std::move(key)),
          listener(port, [this, idleLimit](tcp::socket socket, Place place) {
              std::make_shared<Client>(std::move(socket), std::move(place), Conversation(records, proxyKey), idleLimit)
                  ->Start();
          }) {}

    Records records;
    std::string proxyKey;
    // Last, so that the connections end before what they use.
    Listener listener;
};

Proxy::Proxy(const std::filesystem::path& recordsFile, std::string proxyKey, int port, milliseconds idleLimit)
    : _service(std::make_unique<Service>(recordsFile, std::move(proxyKey), port, idleLimit)) {}

// Defined here, where Service is complete, as unique_ptr needs to delete it.
Proxy::~Proxy() = default;

int Proxy::Port() const {
    return _service->listener.Port();
}

}  // namespace velvaro::server
