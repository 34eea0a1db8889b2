/*
 * Serves a single document on loopback, over TLS when credentials are given and over plain HTTP
 * when not. Each connection gets an Exchange, which shakes hands if need be, reads the request's
 * head, answers once and closes. The pending operation owns the exchange, and one timer limits its
 * whole life. Site holds the document and the TLS context that the exchanges refer to.
 */
#include "server/WebPage.h"

#include <asio/read_until.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>

#include "server/Listener.h"

namespace velvaro::server {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;
using TlsStream = asio::ssl::stream<tcp::socket>;

// As long as the game waits for the lookup.
constexpr auto kLongestExchange = 5s;
// 16 KiB for the request's head; a longer one fails the read and gets no answer.
constexpr size_t kLongestRequest = 16 << 10;

// A null pointer means plain HTTP, and Site picks the kind of stream by it. Files that cannot be
// read or parsed end in the same error.
std::unique_ptr<asio::ssl::context> TlsFor(const Credentials* credentials) try {
    if (!credentials) return nullptr;
    auto tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    tls->use_certificate_chain_file(credentials->certificateFile);
    tls->use_private_key_file(credentials->privateKeyFile, asio::ssl::context::pem);
    return tls;
} catch (const std::system_error&) {
    throw std::runtime_error("The server's certificate or its key is damaged");
}

// Whether the request's first line asks for the path with GET, whatever its query.
bool Asks(std::string_view request, std::string_view path) {
    constexpr std::string_view kGet = "GET ";
    if (!request.starts_with(kGet)) return false;
    // "GET /a?b=1 HTTP/1.1" gives the target "/a?b=1", and cutting at the question mark leaves
    // "/a". Another method, such as HEAD or POST, does not match and so gets the 404.
    const std::string_view target =
        request.substr(kGet.size(), request.find_first_of(" \r\n", kGet.size()) - kGet.size());
    return target.substr(0, target.find('?')) == path;
}

std::string Response(const WebPage::Document& document, bool found) {
    // The two choices differ in type, so this makes a new string, which the reference keeps alive
    // to the end of the function.
    const std::string& body = found ? document.body : "";
    return std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
           "\r\nContent-Type: " + (found ? document.type : "text/plain") +
           "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

// One connection: the handshake, when there is one, the request's head and the answer. Lives as long as one of them
// is pending, and no longer than the time it is given.
template <class Stream>
class Exchange : public std::enable_shared_from_this<Exchange<Stream>> {
public:
    Exchange(Stream stream, Place place, const WebPage::Document& document)
        : _stream(std::move(stream)),
          _place(std::move(place)),
          _document(document),
          _deadline(_stream.get_executor()) {}

    // Must be called on an exchange that a shared_ptr already owns.
    void Start() {
        _deadline.expires_after(kLongestExchange);
        // Never pushed back, so a client that sends its request byte by byte gains no time.
        // Closing the socket fails the pending operation, whose handler holds the last reference.
        // The weak pointer lets an exchange that is done go before the time is up.
        _deadline.async_wait([exchange = this->weak_from_this()](std::error_code error) {
            std::error_code ignored;
            if (const auto self = exchange.lock(); self && !error) self->_stream.lowest_layer().close(ignored);
        });
        // Decided at compile time, since a plain socket has no async_handshake.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            _stream.async_handshake(TlsStream::server, [self = this->shared_from_this()](std::error_code error) {
                if (!error) self->Read();
            });
        } else {
            Read();
        }
    }

private:
    void Read() {
        // Reads up to the blank line that ends the head; a body is not waited for.
        asio::async_read_until(_stream, asio::dynamic_buffer(_request, kLongestRequest), "\r\n\r\n",
                               [self = this->shared_from_this()](std::error_code error, size_t) {
                                   if (!error) self->Answer();
                               });
    }

    void Answer() {
        _response = Response(_document, Asks(_request, _document.path));
        // The handler does nothing but hold the exchange until the write ends. Its release then
        // closes the socket, as "Connection: close" announces.
        asio::async_write(_stream, asio::buffer(_response),
                          [self = this->shared_from_this()](std::error_code, size_t) {});
    }

    Stream _stream;
    Place _place;
    // A reference into Site, which must outlive the exchange.
    const WebPage::Document& _document;
    asio::steady_timer _deadline;
    std::string _request;
    std::string _response;
};

}  // namespace

struct WebPage::Site {
    // The listener accepts on its own thread as soon as it is made, so the document and the TLS
    // context must be ready before it.
    Site(Document page, const Credentials* credentials, int port)
        : document(std::move(page)), tls(TlsFor(credentials)), listener(port, [this](tcp::socket socket, Place place) {
              if (tls) {
                  std::make_shared<Exchange<TlsStream>>(TlsStream(std::move(socket), *tls), std::move(place), document)
                      ->Start();
              } else {
                  std::make_shared<Exchange<tcp::socket>>(std::move(socket), std::move(place), document)->Start();
              }
          }) {}

    const Document document;
    const std::unique_ptr<asio::ssl::context> tls;
    // Last, so that the connections end before what they use.
    Listener listener;
};

// The origin takes its port from the listener, not from the argument, which may be 0.
WebPage::WebPage(Document document, const Credentials* credentials, int port)
    : _site(std::make_unique<Site>(std::move(document), credentials, port)),
      _origin(std::string(credentials ? "https://" : "http://") +
              "127.0.0.1:" + std::to_string(_site->listener.Port())) {}

// Defined where Site is complete, so that it can be deleted.
WebPage::~WebPage() = default;

std::string WebPage::Url() const {
    return _origin + _site->document.path;
}

}  // namespace velvaro::server
