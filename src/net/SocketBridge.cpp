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
// Each may take its seconds to answer before the next is tried, and a new player waits for all of them.
constexpr size_t kMaxCandidates = 8;

int RandomNumber() {
    return Random::Range(1, 999'999'999);
}

// The body as it may be logged. A document's keys are found as the parser reads them, however they are spelled. In
// a body that cannot be parsed there is no telling where a key ends, so all that follows a key's name or the first
// escape, which could spell one, goes.
std::string WithoutKeys(const std::string& body) {
    if (const auto document = MaskedDocument(body, {})) return Escaped(*document);
    size_t cut = body.find('\\');
    for (const char* name : KeyNames) cut = std::min(cut, body.find(name));
    return Escaped(cut == body.npos ? body : body.substr(0, cut) + "***");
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

std::string SocketBridge::ForLog(const std::string& text) {
    return Escaped(Masked(text, Instance().Secrets()));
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
    auto candidates = _proxyData.Candidates();
    if (candidates.size() > kMaxCandidates) {
        Log::Warning("拿Proxy連線資料: {} of the {} candidates left out", candidates.size() - kMaxCandidates,
                     candidates.size());
        candidates.resize(kMaxCandidates);
    }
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

    _socket = std::make_unique<QMSocket>(Secrets());
    _attempt = std::make_shared<Attempt>(_manager);
    QMSocket& socket = *_socket;
    socket.OnConnect.Add(this, [this, &socket, lines = Handshake()] { OnConnect(socket, lines); });
    socket.OnReceived.Add(this, [this, &socket, attempt = _attempt](auto& key, auto& value) {
        OnReceived(socket, *attempt, key, value);
    });
    socket.OnClosed.Add(this, [this, attempt = _attempt](auto& reason) { OnClosed(attempt, reason); });
    OnConnecting.Raise();
    _socket->Connect(candidate->Host, candidate->Port, false);
}

void SocketBridge::MoveOn(const std::shared_ptr<Attempt>& attempt) {
    if (attempt != _attempt) return;
    ClearSocket();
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
    _attempt.reset();
}

std::optional<ProxyHostData> SocketBridge::TakeCandidate() {
    const std::lock_guard lock(_mutex);
    if (_proxyHostDatas.empty()) return std::nullopt;
    const ProxyHostData candidate = _proxyHostDatas.front();
    _proxyHostDatas.pop_front();
    return candidate;
}

std::vector<std::string> SocketBridge::Secrets() const {
    std::vector secrets = _secrets;
    secrets.push_back(_proxyData.PKey);
    return secrets;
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
        try {
            for (const auto& command : std::exchange(_gamePauseCmdQueue, {})) Dispatch(command.first, command.second);
        } catch (const std::exception& error) {
            // As on the receive thread.
            GiveUp(error.what());
        }
        _heldBytes = 0;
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

void SocketBridge::OnReceived(QMSocket& socket, const Attempt& attempt, const std::string& key,
                              const std::string& value) {
    std::unique_lock lock(_mutex);
    // Once its close has been reported, a connection is no longer heard.
    if (!attempt.canAnswer) return;
    // The keep-alive is no sign of the game's server.
    if (key != "_pong" && std::exchange(_isWaitFirstCommand, false)) _proxyHostDatas.clear();
    if (!_pause) return Dispatch(key, value);
    // What no handler takes, the keep-alive's answers among it, need not wait for the resume.
    const auto handles = [&](const SocketKeyMap& entry) { return entry.CallMap.contains(key); };
    if (std::ranges::none_of(_socketDispatchMapList, handles)) return;
    _heldBytes += key.size() + value.size();
    if (_gamePauseCmdQueue.size() < kMaxWaitingLines && _heldBytes <= kMaxWaitingBytes) {
        _gamePauseCmdQueue.emplace_back(key, value);
        return;
    }
    lock.unlock();
    Log::Warning("The server sent more while paused than can be held");
    socket.Disconnect();
}

void SocketBridge::OnClosed(const std::shared_ptr<Attempt>& attempt, const std::string& reason) {
    // One failure can be reported twice, by the reader and by the writer, and a connection given up once more. The
    // reader goes on until the main thread drops the connection, which a paused game does only when it resumes, and
    // each line that it cannot handle is reported: only the first report is logged.
    if (!attempt->canAnswer.exchange(false)) return;
    Log::Info("SocketBridge OnClosed Reason={}", reason);
    if (attempt->manager) attempt->manager->QueueOnMainThread([this, attempt] { MoveOn(attempt); });
}

void SocketBridge::GiveUp(const std::string& reason) {
    if (!_attempt) return;
    Log::Warning("SocketBridge GiveUp Reason={}", reason);
    OnClosed(_attempt, reason);
}

}  // namespace Quillmar::Net
