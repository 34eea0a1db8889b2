// The face of the network module. It looks up the game server's proxies, tries them until one answers, and hands the
// server's commands to the registered handlers. Its operations belong to the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "net/ISocket.h"
#include "net/ISocketManager.h"
#include "net/QuillmarProxyData.h"
#include "net/SocketKeyMap.h"

namespace velvaro {
class HttpRequest;
}

namespace Quillmar::Net {

class QMSocket;

class SocketBridge : public velvaro::Object {
public:
    static SocketBridge& Instance();
    SocketBridge();
    ~SocketBridge() override;

    static void SetSocketDelegate(ISocketManager* manager);
    // The handlers are called on the receive thread. Throws for a target that is already registered.
    static void AddSocketKeyDispatch(const void* target, SocketKeyMap::Handlers handlers);
    static void RemoveSocketKeyDispatch(const void* target, const std::vector<std::string>& keys);
    // From the next connection on, the text is masked in the log of the traffic.
    static void AddSecret(std::string secret);
    // What the server sent, as it may be logged: without the secrets, and with its control characters escaped.
    static std::string ForLog(const std::string& text);
    // Drops the connection or the lookup, without telling the delegate.
    static void Disconnect(bool needReconnect);
    // -1 without a connection.
    static int64_t GetPingPongMS();

    // Begins anew, whatever an earlier call has come to.
    void StartConnectAsync();
    // A whole command line without its line end. Without a connection it is dropped.
    void SendCommand(const std::string& text);

    // While paused, commands are held in both directions: received ones up to kMaxWaitingLines and kMaxWaitingBytes,
    // past which the connection ends.
    bool Pause() const { return _pause; }
    void SetPause(bool pause);

    // Counts the connection as failed, as if the server had closed it: on the next frame it is dropped and the next
    // candidate is tried, or the delegate is told.
    void GiveUp(const std::string& reason);

    bool IsLookingUp() const;
    // From the start of a connection attempt until its close has been queued with the delegate.
    bool CanAnswer() const { return _attempt && _attempt->canAnswer; }
    velvaro::Signal<> OnConnecting;
    // Raised with the whole line, just before it is sent.
    velvaro::Signal<const std::string&> OnSending;

private:
    // One connection attempt, as its socket's threads see it. They touch nothing else of the bridge's but what the
    // lock guards, so the main thread may move on to the next attempt whenever it likes.
    struct Attempt {
        ISocketManager* const manager;
        // Until its close has been queued with the manager.
        std::atomic<bool> canAnswer = true;
    };

    velvaro::Task<> LookUpAndConnect();
    velvaro::Task<bool> GetProxyDataAsync();
    void ConnectSocket();
    void MoveOn(const std::shared_ptr<Attempt>& attempt);
    void ClearSocket();
    std::optional<ProxyHostData> TakeCandidate();
    // Those of the current lookup included.
    std::vector<std::string> Secrets() const;
    std::vector<std::string> Handshake() const;
    void Send(const std::string& text);
    void Dispatch(const std::string& key, const std::string& value) const;

    // These three come on the socket's threads.
    void OnConnect(QMSocket& socket, const std::vector<std::string>& handshake);
    void OnReceived(QMSocket& socket, const Attempt& attempt, const std::string& key, const std::string& value);
    void OnClosed(const std::shared_ptr<Attempt>& attempt, const std::string& reason);

    ISocketManager* _manager = nullptr;
    std::unique_ptr<velvaro::HttpRequest> _lookup;
    QuillmarProxyData _proxyData;
    std::vector<std::string> _secrets;
    std::vector<std::string> _sendStringQueue;
    // That of the current socket.
    std::shared_ptr<Attempt> _attempt;
    std::unique_ptr<QMSocket> _socket;

    // Guards what follows.
    std::mutex _mutex;
    bool _pause = false;
    bool _isWaitFirstCommand = false;
    std::deque<ProxyHostData> _proxyHostDatas;
    std::vector<SocketKeyMap> _socketDispatchMapList;
    std::vector<std::pair<std::string, std::string>> _gamePauseCmdQueue;
    size_t _heldBytes = 0;
};

}  // namespace Quillmar::Net

namespace velvaro {
using Quillmar::Net::SocketBridge;
}
