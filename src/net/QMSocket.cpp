/*
 * Runs one connection: socket events come in, are split, logged and raised again as this class's
 * own events, while a timer thread sends pings. Connect subscribes to the socket, starts it and
 * then starts the timer, whose pings do nothing until Opened has told its listeners. Each _pong
 * goes to PingPong, which measures the delay, gives notice of a slow one and replies. Traffic
 * logged from several threads is masked, escaped and held to a budget per second under one lock.
 */
#include "net/QMSocket.h"

#include <condition_variable>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "net/EventManager.h"
#include "net/TCPConnectHandler.h"

namespace Quillmar::Net {

using std::chrono::milliseconds;
namespace Log = velvaro::Log;

namespace {

// Masks the members that hold keys, wherever they are, and gathers their values.
void MaskKeys(nlohmann::ordered_json& value, std::vector<std::string>& keys) {
    if (value.is_array()) {
        for (nlohmann::ordered_json& element : value) MaskKeys(element, keys);
    }
    if (!value.is_object()) return;
    for (auto& [name, member] : value.items()) {
        // The whole member is replaced, whatever its type. Text, numbers and booleans are also
        // gathered, so that MaskedDocument can mask the same value where it stands under another
        // name.
        if (std::ranges::find(KeyNames, name) == KeyNames.end()) {
            MaskKeys(member, keys);
            continue;
        }
        if (member.is_string()) keys.push_back(member.get<std::string>());
        if (member.is_number() || member.is_boolean()) keys.push_back(member.dump());
        member = "***";
    }
}

}  // namespace

std::string Masked(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        // An empty secret, such as the key of a reply that had none, hides nothing and is passed
        // over.
        if (!secret.empty()) text = velvaro::Replace(text, secret, "***");
    }
    return text;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 the second controls, U+0080 to U+009F, are these two bytes.
        const bool secondControl =
            byte == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (byte == '\r') {
            escaped += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else if (secondControl) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
        } else {
            escaped += text[i];
        }
    }
    return escaped;
}

std::optional<std::string> MaskedDocument(const std::string& text, std::vector<std::string> secrets) {
    // Masking and writing a document go down it on the stack, so one that is too deep for them is masked whole.
    constexpr int kDeepest = 64;
    // Kept outside the callback, because a refused value is discarded, which would otherwise look
    // like text that is not JSON. Once set, it refuses all that follows.
    bool tooDeep = false;
    const auto withinDepth = [&](int depth, auto, auto&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep;
    };
    // In the order of the text, which a reader of the log compares with it.
    auto document = nlohmann::ordered_json::parse(text, withinDepth, false);
    if (tooDeep) return "***";
    if (document.is_discarded()) return std::nullopt;
    MaskKeys(document, secrets);
    return Masked(document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), secrets);
}

QMSocket::QMSocket(std::vector<std::string> secrets, std::unique_ptr<velvaro::TimeSource> time)
    : _secrets(std::move(secrets)), _time(std::move(time)) {}

// Stop does not wait. The timer's thread is joined when _pingPong, the last member and so the
// first to go, is destroyed, while the socket and the clock that a ping may be using still exist.
// The final report covers lines that no later message would account for.
QMSocket::~QMSocket() {
    _pingPong.Stop();
    if (_socket) _socket->Dispose();
    const std::lock_guard lock(_logMutex);
    ReportLeftOut();
}

void QMSocket::Connect(const std::string& host, int port, bool isUseBinary) {
    _socket = TCPConnectHandler::Create(isUseBinary);
    // Subscribed before connecting, so that no event is missed. A close and an error both end in
    // Closed, so OnClosed may be raised more than once for a connection.
    _socket->Opened.Add(this, [this](ISocket&) { Opened(); });
    _socket->TextReceived.Add(this, [this](ISocket&, const std::string& line) { TextReceived(line); });
    _socket->Closed.Add(this, [this](ISocket&, int, const std::string& reason) { Closed(reason); });
    _socket->ErrorOccurred.Add(this, [this](ISocket&, const std::exception& error) { Closed(error.what()); });
    _socket->Connect(host, port);
    // The first wait is zero, but a ping before the connection is open returns at once, and the
    // next try comes after PingPerTime.
    _pingPong.Start(milliseconds(0), milliseconds(PingPerTime));
}

void QMSocket::Disconnect() {
    if (_socket) _socket->CloseImmediately();
}

bool QMSocket::SendCommand(const std::string& text) {
    if (!_socket) return false;
    if (!_socket->Send(text)) {
        Log::Error("Socket refused a command that holds a line feed");
        return false;
    }
    // Logged only once the socket has taken it. The keep-alive's own lines would crowd out the
    // rest, so they are left out unless ShowPingPong is set.
    if (ShowPingPong || !(text.starts_with("_PONG") || text.starts_with("_ping"))) SocketDebugMessage("送出:" + text);
    return true;
}

void QMSocket::Opened() {
    // Raise returns after the last listener, so what they send is handed over before the flag lets
    // IsOpen answer true.
    OnConnect.Raise();
    _announced = true;
}

void QMSocket::TextReceived(const std::string& line) {
    const size_t blank = line.find(' ');
    // "_pong 17 0" gives the key "_pong" and the value "17 0". A line without a blank, or one that
    // starts with a blank, is all key.
    const bool hasValue = blank != 0 && blank != line.npos;
    const std::string key = hasValue ? line.substr(0, blank) : line;
    const std::string value = hasValue ? line.substr(blank + 1) : "";

    if (ShowPingPong || key != "_pong") {
        // A value that is not JSON is logged as it came, and SocketDebugMessage still masks the
        // known secrets in it.
        const auto document = hasValue ? MaskedDocument(value, _secrets) : std::nullopt;
        SocketDebugMessage("收到:" + (document ? key + ' ' + *document : line));
    }
    if (key == "_pong") {
        const auto number = velvaro::ParseLong(value.substr(0, value.find(' ')));
        // Thrown to whoever raised the line, before OnReceived, so the listeners never see such a
        // _pong.
        if (!number) throw std::runtime_error("The server sent a _pong without a number");
        _pingPong.Pong(*number);
    }
    OnReceived.Raise(key, value);
}

void QMSocket::Closed(const std::string& reason) {
    OnClosed.Raise(reason);
    _pingPong.Stop();
}

void QMSocket::SocketDebugMessage(const std::string& message) {
    // Masked first, because escaping could change the spelling of a secret. Both are done before
    // the lock is taken.
    const std::string text = Escaped(Masked(message, _secrets));
    const double now = _time->SteadySeconds();
    const std::lock_guard lock(_logMutex);
    // A second begins with the first message that comes at least one second after the last
    // beginning; the initial minus infinity makes the very first message begin one.
    if (now - _logSecond >= 1) {
        ReportLeftOut();
        _logSecond = now;
        _loggedLines = 0;
        _loggedBytes = 0;
    }
    // The subtraction cannot wrap, because _loggedBytes never passes the limit. With 60000 of
    // 65536 bytes used, a line of 6000 is left out, yet a later one of 5000 still fits.
    if (_loggedLines < kLoggedLinesPerSecond && text.size() <= kLoggedBytesPerSecond - _loggedBytes) {
        ++_loggedLines;
        _loggedBytes += text.size();
        Log::Info("Socket {}", text);
    } else {
        ++_leftOutLines;
        _leftOutBytes += text.size();
    }
}

void QMSocket::ReportLeftOut() {
    if (_leftOutLines == 0) return;
    Log::Warning("Socket left {} lines ({} bytes) of its traffic out of the log", _leftOutLines, _leftOutBytes);
    _leftOutLines = 0;
    _leftOutBytes = 0;
}

void QMSocket::PingPong::Start(milliseconds dueTime, milliseconds period) {
    // A thread that has ended stays joinable, so a second Start does nothing, even after Stop.
    if (_threadTimer.joinable()) return;
    _threadTimer = std::jthread([this, dueTime, period, stop = _stop.get_token()] {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        for (auto wait = dueTime; !stop.stop_requested(); wait = period) {
            // The predicate is always false, so only the timeout or a stop ends the wait. After a
            // stop Ping is still called, but returns at once.
            sleep.wait_for(lock, stop, wait, [] { return false; });
            Ping();
        }
    });
}

void QMSocket::PingPong::Ping() {
    if (!IsPingPonging()) return;
    const int64_t now = Now();
    // A clock that was set back does not silence the keep-alive.
    if (const int64_t since = now - _lastPingTime; since >= 0 && since < PingPerTime) return;
    // Noted first, because the answer may come before the send has returned.
    _lastPingTime = now;
    _owner.SendCommand("_ping");
}

void QMSocket::PingPong::Pong(int64_t /*number*/) {
    if (!IsPingPonging()) return;
    const int64_t roundTrip = Now() - _lastPingTime;
    _pingpongMS = roundTrip;
    // Each notice goes out once at most, and one answer climbs one step at most: a first round
    // trip of 1200 sends the lag notice, a second of 1200 sends nothing. The flag never goes back.
    if (_pingPongLagFlag == Notice::None && roundTrip > PingLag) {
        _pingPongLagFlag = Notice::Lag;
        Tools::EventManager::Dispatch("NotifySocketPingPongLag");
    } else if (_pingPongLagFlag == Notice::Lag && roundTrip > PingTimeOut) {
        _pingPongLagFlag = Notice::Timeout;
        Tools::EventManager::Dispatch("NotifySocketPingPongTimeout");
    }
    _owner.SendCommand(fmt::format("_PONG {} 0", roundTrip));
}

}  // namespace Quillmar::Net
