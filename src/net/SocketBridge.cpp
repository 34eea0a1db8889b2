#include "net/SocketBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "net/EventManager.h"
#include "net/QMSocket.h"
#include "platform/Deployment.h"
#include "platform/HttpRequest.h"

namespace Quillmar::Net {
namespace {

using namespace velvaro;
using Tools::EventManager;

constexpr auto kLookupTimeout = std::chrono::seconds(5);

int RandomNumber() {
    return Random::Range(1, 999'999'999);
}

// In a body that cannot be parsed there is no telling where a key ends, so all that follows its name goes.
std::string WithoutKeys(const std::string& body) {
    const size_t key = std::min(body.find("PKey"), body.find("PSKEY"));
    return key == body.npos ? body : body.substr(0, key) + "***";
}

}  // namespace

SocketBridge& SocketBridge::Instance() {
    static std::mutex padlock;
    const std::lock_guard lock(padlock);
    return ForTheRun<SocketBridge>();
}

SocketBridge::SocketBridge() {
    // Made first, the hub outlives the threads that publish through it.
    EventManager::Instance();
    _socketDispatchMapList.push_back({this});
}

SocketBridge::~SocketBridge() {
    ClearSocket();
}

void SocketBridge::SetSocketDelegate(ISocketManager* manager) {
    Instance()._manager = manager;
}

void SocketBridge::AddSocketKeyDispatch(const void* target, SocketKeyMap::Handlers handlers) {
    SocketBridge& bridge = Instance();
    const std::lock_guard lock(bridge._mutex);
    if (std::ranges::count(bridge._socketDispatchMapList, target, &SocketKeyMap::Socure))
        throw std::invalid_argument("The target has registered its handlers before");
    bridge._socketDispatchMapList.push_back({target, std::move(handlers)});
}

void SocketBridge::RemoveSocketKeyDispatch(const void* target, const std::vector<std::string>& keys) {
    SocketBridge& bridge = Instance();
    const std::lock_guard lock(bridge._mutex);
    for (SocketKeyMap& entry : bridge._socketDispatchMapList) {
        if (entry.Socure != target) continue;
        for (const std::string& key : keys) entry.CallMap.erase(key);
    }
}

void SocketBridge::AddSecret(std::string secret) {
    Instance()._secrets.push_back(std::move(secret));
}

void SocketBridge::Disconnect(bool /*needReconnect*/) {
    SocketBridge& bridge = Instance();
    bridge.StopTasks();
    bridge._lookup.reset();
    bridge.ClearSocket();
}

int64_t SocketBridge::GetPingPongMS() {
    const auto& socket = Instance()._socket;
    return socket ? socket->PingPongHandler().PingpongMS() : -1;
}

bool SocketBridge::IsLookingUp() const {
    return _lookup && !_lookup->IsDone();
}

void SocketBridge::StartConnectAsync() {
    StopTasks();
    Run(LookUpAndConnect());
}

Task<> SocketBridge::LookUpAndConnect() {
    if (co_await GetProxyDataAsync()) {
        ConnectSocket();
    } else if (_manager) {
        _manager->GetProxyFailed();
    }
}

Task<bool> SocketBridge::GetProxyDataAsync() {
    {
        const std::lock_guard lock(_mutex);
        _proxyHostDatas.clear();
    }
    const std::string url = fmt::format("{}/casualGame/api/server/getVelvaroProxy?rand={}",
                                        Deployment::Current().LookupUrl, RandomNumber());
    _lookup = std::make_unique<HttpRequest>(url, kLookupTimeout, HttpRequest::Schemes::HttpsOnly);
    const HttpResponse response = co_await _lookup->Response();
    if (response.error) {
        Log::Warning("拿Proxy連線資料失敗, url: {}, ex: {}", url, *response.error);
        co_return false;
    }
    if (!response.IsSuccess()) {
        Log::Warning("拿Proxy連線資料失敗=HTTP {}", response.status);
        co_return false;
    }
    try {
        _proxyData = QuillmarProxyData::Parse(response.body);
    } catch (const std::runtime_error& error) {
        Log::Error("Proxy 解JSON 錯誤, url: {}, 回傳內容: {}, ex: {}", url, WithoutKeys(response.body), error.what());
        co_return false;
    }
    if (!_proxyData.PHostX) {
        Log::Warning("拿Proxy連線資料失敗=no PHostX");
        co_return false;
    }

    // A first line of the earlier connection must not take these candidates away.
    ClearSocket();
    const auto candidates = _proxyData.Candidates();
    const std::lock_guard lock(_mutex);
    _proxyHostDatas.assign(candidates.begin(), candidates.end());
    co_return true;
}

void SocketBridge::ConnectSocket() {
    ClearSocket();
    const auto candidate = TakeCandidate();
    if (!candidate) {
        Log::Error("全部都連線失敗");
        return EventManager::Dispatch("NotifyAllProxyAddressConnectFailed");
    }

    std::vector secrets = _secrets;
    secrets.push_back(_proxyData.PKey);
    _socket = std::make_unique<QMSocket>(std::move(secrets));
    _socket->OnConnect.Add(this, [this, &socket = *_socket, lines = Handshake()] { OnConnect(socket, lines); });
    _socket->OnReceived.Add(this, std::bind_front(&SocketBridge::OnReceived, this));
    _socket->OnClosed.Add(this, std::bind_front(&SocketBridge::OnClosed, this));
    _canAnswer = true;
    OnConnecting.Raise();
    _socket->Connect(candidate->Host, candidate->Port, false);
}

void SocketBridge::MoveOn(int attempt) {
    if (attempt != _attempt) return;
    std::unique_lock lock(_mutex);
    const bool candidatesRemain = !_proxyHostDatas.empty();
    lock.unlock();
    candidatesRemain ? ConnectSocket() : _manager->SocketClosed();
}

void SocketBridge::ClearSocket() {
    if (!_socket) return;
    _socket->OnConnect.Remove(this);
    _socket->OnReceived.Remove(this);
    _socket->OnClosed.Remove(this);
    _socket->Disconnect();
    _socket.reset();
    _canAnswer = false;
    ++_attempt;
}

std::optional<ProxyHostData> SocketBridge::TakeCandidate() {
    const std::lock_guard lock(_mutex);
    if (_proxyHostDatas.empty()) return std::nullopt;
    const ProxyHostData candidate = _proxyHostDatas.front();
    _proxyHostDatas.pop_front();
    return candidate;
}

// Made on the main thread, to which chance belongs.
std::vector<std::string> SocketBridge::Handshake() const {
    std::vector lines{fmt::format("!i-delimiter {}", RandomNumber()), fmt::format("!proxy {} HELO", _proxyData.PKey)};
    if (_proxyData.enable_proxy_reconnect == 1) lines.emplace_back("!enableRC");
    return lines;
}

void SocketBridge::SendCommand(const std::string& text) {
    if (!_socket) return;
    _pause ? _sendStringQueue.push_back(text) : Send(text);
}

void SocketBridge::Send(const std::string& text) {
    OnSending.Raise(text);
    _socket->SendCommand(text);
}

void SocketBridge::SetPause(bool pause) {
    const std::lock_guard lock(_mutex);
    if (_pause && !pause) {
        for (const auto& command : std::exchange(_gamePauseCmdQueue, {}))
            Log::Guard([&] { Dispatch(command.first, command.second); });
        if (_socket && _socket->IsOpen()) {
            for (const std::string& text : std::exchange(_sendStringQueue, {})) Send(text);
        }
    }
    _pause = pause;
}

void SocketBridge::Dispatch(const std::string& key, const std::string& value) const {
    for (const SocketKeyMap& entry : _socketDispatchMapList) entry.onReceiveSocket(key, value);
}

void SocketBridge::OnConnect(QMSocket& socket, const std::vector<std::string>& handshake) {
    Log::Info("SocketBridge 連上Socket OnConnect");
    {
        const std::lock_guard lock(_mutex);
        _isWaitFirstCommand = true;
    }
    for (const std::string& line : handshake) {
        // The server would wait for the rest for ever.
        if (!socket.SendCommand(line)) return socket.Disconnect();
    }
    EventManager::Dispatch("NotifyLoginStatus", "SocketConnected");
}

void SocketBridge::OnReceived(const std::string& key, const std::string& value) {
    const std::lock_guard lock(_mutex);
    if (std::exchange(_isWaitFirstCommand, false)) _proxyHostDatas.clear();
    if (_pause) {
        _gamePauseCmdQueue.emplace_back(key, value);
    } else {
        Dispatch(key, value);
    }
}

void SocketBridge::OnClosed(const std::string& reason) {
    Log::Info("SocketBridge OnClosed Reason={}", reason);
    // One failure can be reported twice, by the reader and by the writer.
    if (_canAnswer && _manager) _manager->QueueOnMainThread([this, attempt = _attempt] { MoveOn(attempt); });
    _canAnswer = false;
}

}  // namespace Quillmar::Net
