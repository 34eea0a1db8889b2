// One connection to a proxy: it splits each line into key and value, logs the traffic and keeps the connection alive.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Clock.h"
#include "net/ISocket.h"

namespace Quillmar::Net {

// The JSON members that hold proxy keys.
inline constexpr std::array KeyNames{"PKey", "PSKEY"};
// The text with each of the secrets replaced by stars.
std::string Masked(std::string text, const std::vector<std::string>& secrets);
// The text with its control characters written as escapes, so that what a server sends cannot cut or paint a log line.
std::string Escaped(std::string_view text);
// The JSON document as it may be logged: the members that hold keys and each of the secrets are masked as the parser
// reads them, however the text spells them. None for a text that is not JSON.
std::optional<std::string> MaskedDocument(const std::string& text, std::vector<std::string> secrets);

class QMSocket {
public:
    // In milliseconds.
    static constexpr int PingPerTime = 2000;
    static constexpr int PingLag = 1000;
    static constexpr int PingTimeOut = 9000;
    static constexpr bool ShowPingPong = false;
    // What the traffic may cost the log in a second. Past either, a line says what was left out, so that a server
    // cannot fill the disk through the log.
    static constexpr int kLoggedLinesPerSecond = 20;
    static constexpr size_t kLoggedBytesPerSecond = 64 << 10;

    class PingPong {
    public:
        explicit PingPong(QMSocket& owner) : _owner(owner) {}

        void Start(std::chrono::milliseconds dueTime, std::chrono::milliseconds period);
        // For good, and without waiting for the timer's thread.
        void Stop() { _stop.request_stop(); }
        void Ping();
        void Pong(int64_t number);
        // The last round-trip time.
        int64_t PingpongMS() const { return _pingpongMS; }

    private:
        enum class Notice { None, Lag, Timeout };

        bool IsPingPonging() const { return !_stop.stop_requested() && _owner.IsOpen(); }
        int64_t Now() const { return _owner._time->Utc().time_since_epoch().count(); }

        QMSocket& _owner;
        std::atomic<int64_t> _lastPingTime = 0;
        std::atomic<int64_t> _pingpongMS = 0;
        Notice _pingPongLagFlag = Notice::None;
        std::stop_source _stop;
        std::jthread _threadTimer;
    };

    // The secrets are masked in the log. The time is read on other threads.
    explicit QMSocket(std::vector<std::string> secrets = {},
                      std::unique_ptr<velvaro::TimeSource> time = std::make_unique<velvaro::TimeSource>());
    ~QMSocket();

    // Once.
    void Connect(const std::string& host, int port, bool isUseBinary);
    void Disconnect();
    // Answers false when the text was not taken.
    bool SendCommand(const std::string& text);
    // Only after OnConnect, so that no ping gets ahead of what its listeners send.
    bool IsOpen() const { return _announced && _socket->State() == ConnectionState::Connected; }
    PingPong& PingPongHandler() { return _pingPong; }

    Tools::SharedEvent<> OnConnect;
    Tools::SharedEvent<const std::string& /*key*/, const std::string& /*value*/> OnReceived;
    Tools::SharedEvent<const std::string& /*reason*/> OnClosed;

private:
    void Opened();
    void TextReceived(const std::string& line);
    void Closed(const std::string& reason);
    void SocketDebugMessage(const std::string& message);
    // Under the log's lock.
    void ReportLeftOut();

    const std::vector<std::string> _secrets;
    const std::unique_ptr<velvaro::TimeSource> _time;
    std::unique_ptr<ISocket> _socket;
    std::atomic<bool> _announced = false;

    // Guards what follows.
    std::mutex _logMutex;
    double _logSecond = -std::numeric_limits<double>::infinity();
    int _loggedLines = 0;
    size_t _loggedBytes = 0;
    size_t _leftOutLines = 0;
    size_t _leftOutBytes = 0;

    PingPong _pingPong{*this};
};

}  // namespace Quillmar::Net
