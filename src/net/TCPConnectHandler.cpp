/*
 * Runs one TCP connection on a receive thread of its own and turns its byte stream into events.
 * Connect starts that thread and a detached one that looks up the host; the address is posted
 * back, and from there connecting, reading and writing run on the receive thread. Senders on other
 * threads append to a queue under _sendMutex, and Write sends it off one batch at a time. The
 * atomic _connected is the shared switch: it is set once the socket is open, and whoever clears it
 * through Drop ends the connection.
 */
#include "net/TCPConnectHandler.h"

#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Quillmar::Net {
namespace {

using asio::ip::tcp;
namespace Log = velvaro::Log;

std::optional<asio::ip::address> Resolve(const std::string& host) {
    // The resolver would take an empty name for this machine.
    if (host.empty()) return std::nullopt;
    asio::io_context context;
    std::error_code error;
    // With the error argument a failed lookup doesn't throw but leaves the results empty. Of
    // several addresses the first is taken.
    const auto results = tcp::resolver(context).resolve(host, "", error);
    if (results.empty()) return std::nullopt;
    return results.begin()->endpoint().address();
}

}  // namespace

// Held by shared_ptr so that a lookup finishing late can test through its weak_ptr whether the
// context still exists. Once the receive thread runs, the socket and buffers are used on it alone,
// so they need no lock.
struct TCPConnectHandler::Client {
    asio::io_context context;
    tcp::socket socket{context};
    tcp::endpoint endpoint;
    std::array<char, MaxReceiveSize> readBuffer;
    ArrayByte beingWritten;
    size_t framesBeingWritten = 0;
};

std::unique_ptr<ISocket> TCPConnectHandler::Create(bool /*isUseBinary*/) {
    return std::make_unique<TCPConnectHandler>();
}

TCPConnectHandler::TCPConnectHandler() : _client(std::make_shared<Client>()) {
    _receiveTextData.reserve(MaxReceiveSize);
}

TCPConnectHandler::~TCPConnectHandler() {
    Dispose();
}

ConnectionState TCPConnectHandler::State() const {
    return _connected ? ConnectionState::Connected : ConnectionState::Closed;
}

void TCPConnectHandler::Connect(const std::string&) {
    throw std::logic_error("A TCP connection is not supported by URL");
}

void TCPConnectHandler::Connect(const std::string& host, int port) {
    if (_receiveThread.joinable()) return;
    try {
        _receiveThread = std::thread([&context = _client->context] {
            // Without the guard, run() would return at once, as nothing is posted until the lookup
            // is done.
            const auto untilStopped = asio::make_work_guard(context);
            context.run();
        });
        // Resolving cannot be interrupted, so it gets a thread that nobody waits for. What that thread posts runs only
        // on the receive thread, which ends before this object does.
        std::thread([this, host, port, weakClient = std::weak_ptr(_client)] {
            const auto address = Resolve(host);
            const auto client = weakClient.lock();
            if (!client) return;
            asio::post(client->context, [this, address, port] {
                if (!address) return Report("ipAddressTask IsFaulted");
                _client->endpoint.address(*address);
                ConnectClient(port);
            });
        }).detach();
    } catch (const std::system_error& error) {
        Log::Info("Thread start exception {}", error.what());
        ErrorOccurred.Raise(*this, error);
    }
}

void TCPConnectHandler::ConnectClient(int port) {
    // Checked before the cast, which would wrap: 65536 would become port 0.
    if (!std::in_range<uint16_t>(port))
        return Report(fmt::format("連線失敗 IP:{} Port:{}", _client->endpoint.address().to_string(), port));
    _client->endpoint.port(static_cast<uint16_t>(port));

    const auto fail = [this](const std::error_code& error) {
        Log::Info("TcpClient connect exception {}", error.message());
        Report(error.message());
    };
    tcp::socket& socket = _client->socket;
    try {
        socket.open(_client->endpoint.protocol());
        // With a linger time of zero, closing discards unsent data and resets the connection
        // instead of waiting for the peer.
        socket.set_option(tcp::socket::linger(true, 0));
        socket.set_option(tcp::no_delay(true));
        socket.set_option(tcp::socket::receive_buffer_size(MaxReceiveSize));
    } catch (const std::system_error& error) {
        return fail(error.code());
    }
    socket.async_connect(_client->endpoint,
                         [this, fail](std::error_code error) { error ? fail(error) : OnClientConnected(); });
}

void TCPConnectHandler::OnClientConnected() {
    Log::Info("連線成功 IP:{} Port:{}", _client->endpoint.address().to_string(), _client->endpoint.port());
    // Set before reading starts, since Receive handles bytes only while it is true, and before
    // Opened, so that a listener's first Send starts the writer.
    _connected = true;
    Read();
    Log::Guard([this] { Opened.Raise(*this); });
}

void TCPConnectHandler::CloseImmediately() {
    Close(Immediately, "自行中斷連線");
}

void TCPConnectHandler::Close(int code, const std::string& reason) {
    if (Drop()) Closed.Raise(*this, code, reason);
}

void TCPConnectHandler::Dispose() {
    Close(IDisposableCall, "觸發IDisposable.Dispose");
    if (!_receiveThread.joinable()) return;
    // Posted, so that what was sent before still gets its one chance to leave.
    asio::post(_client->context, [this] {
        // The connection may have opened after Close above found none, so it is dropped again
        // here, this time without a Closed event.
        Drop();
        _client->context.stop();
    });
    // A thread cannot join itself, so Dispose must not be called from a listener that runs on the
    // receive thread.
    _receiveThread.join();
}

// Answers whether the connection was open.
bool TCPConnectHandler::Drop() {
    // The exchange lets one caller win when several threads end the connection at once, so Close
    // raises Closed once per connection.
    if (!_connected.exchange(false)) return false;
    // Runs at once when already on the receive thread and is otherwise queued to it, so the socket
    // isn't closed while that thread uses it.
    asio::dispatch(_client->context, [this] {
        std::error_code ignored;
        _client->socket.close(ignored);
    });
    return true;
}

bool TCPConnectHandler::Send(const std::string& text) {
    // A delimiter inside the text would end the command early, so such text is refused and nothing
    // is queued.
    if (text.find(TextDelimiterForSending) != text.npos) return false;
    Queue(text, true);
    return true;
}

void TCPConnectHandler::Send(Bytes bytes) {
    Queue({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, false);
}

void TCPConnectHandler::Queue(std::string_view bytes, bool isText) {
    bool taken = false;
    {
        const std::lock_guard lock(_sendMutex);
        if (_overflowed) return;
        // Text gains a sequence digit in front, running 0 to 9 and round again, and a delimiter
        // behind: a command of 5 bytes counts as 7.
        const size_t size = bytes.size() + (isText ? 2 : 0);
        // A peer that reads nothing would have every answer to its keep-alive wait here for ever.
        _overflowed = _waitingFrames == kMaxWaitingLines || size > kMaxWaitingBytes - _waitingBytes;
        taken = !_overflowed;
        if (taken) {
            if (isText) _commandQueue += static_cast<char>('0' + _commandSeq++ % 10);
            _commandQueue += bytes;
            if (isText) _commandQueue += TextDelimiterForSending;
            ++_waitingFrames;
            _waitingBytes += size;
        }
    }
    // From here on the lock is free, so a listener told of the problem may call Send again without
    // a deadlock.
    if (taken) return StartWriter();
    Drop();
    Report("The server reads too little: more waiting to be sent than may be held");
}

void TCPConnectHandler::StartWriter() {
    if (_connected) asio::post(_client->context, [this] { Write(); });
}

void TCPConnectHandler::Write() {
    ArrayByte& bytes = _client->beingWritten;
    // A batch is still on its way, and its buffer must stay untouched until then. The completion
    // handler calls Write again, which picks up whatever was queued meanwhile.
    if (!bytes.empty()) return;
    {
        const std::lock_guard lock(_sendMutex);
        bytes.swap(_commandQueue);
        // Nothing else is being written, so all that waits is now in this batch.
        _client->framesBeingWritten = _waitingFrames;
    }
    if (bytes.empty()) return;
    asio::async_write(_client->socket, asio::buffer(bytes), [this](std::error_code error, size_t) {
        {
            const std::lock_guard lock(_sendMutex);
            // The batch counts against the limits until its write has ended, not just until it
            // leaves the queue.
            _waitingFrames -= _client->framesBeingWritten;
            _waitingBytes -= _client->beingWritten.size();
        }
        _client->beingWritten.clear();
        if (!_connected) return;
        if (error) Report(error.message());
        Write();
    });
}

void TCPConnectHandler::Read() {
    _client->socket.async_read_some(asio::buffer(_client->readBuffer), [this](std::error_code error, size_t size) {
        if (error == asio::error::eof) return Close(InternalServerError, error.message());
        // If the connection was already dropped on this side, the aborted read is expected and
        // goes unreported.
        if (error && Drop()) Report(error.message());
        Receive({_client->readBuffer.data(), size});
        if (_connected) Read();
    });
}

void TCPConnectHandler::Receive(std::string_view bytes) {
    while (_connected) {
        const size_t end = bytes.find('\n');
        // Without a line end, end is npos and the whole chunk is kept. "ab\ncd" followed by "e\n"
        // gives the lines "ab" and "cde".
        _receiveTextData += bytes.substr(0, end);
        // Checked before the return below, so that a line that never ends cannot grow without
        // limit.
        if (_receiveTextData.size() > MaxLineSize && Drop()) return Report("The server sent a line over 16 MiB");
        if (end == bytes.npos) return;
        bytes.remove_prefix(end + 1);

        // Decoded only when the line is whole, as a read may end in the middle of a multibyte
        // character.
        const std::string line = velvaro::ToUtf8(velvaro::ToCodePoints(_receiveTextData));
        _receiveTextData.clear();
        try {
            // A listener may close the connection here; the loop then stops and the rest of the
            // chunk is discarded. One that throws costs its own line only, as the text is already
            // cleared.
            TextReceived.Raise(*this, line);
        } catch (const std::exception& error) {
            ErrorOccurred.Raise(*this, error);
        }
    }
}

void TCPConnectHandler::Report(const std::string& problem) {
    ErrorOccurred.Raise(*this, std::runtime_error(problem));
}

}  // namespace Quillmar::Net
