#include "net/SocketManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Stage.h"
#include "net/Fingerprintjs.h"
#include "net/ISocket.h"
#include "net/JsonFields.h"
#include "net/SocketBridge.h"
#include "platform/DeviceIdentity.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

using namespace Quillmar::Net;
using nlohmann::json;

constexpr char kConnected[] = "CasualGame_connected";
constexpr char kLogin[] = "velvaro_login";
constexpr char kSave[] = "velvaro_save_progress";
constexpr char kDelete[] = "velvaro_del_progress";

constexpr char kWirelessInterface[] = "wlan0";
// What a system answers that keeps the address to itself.
constexpr char kWithheldAddress[] = "02:00:00:00:00:00";
constexpr float kDeviceIdPollSeconds = .1f;

struct Account {
    int rid = -1;
    std::string uuid;
    std::string uuidType;
};

struct Login {
    int rid;
    std::optional<SocketManager::Progress> progress;
};

// A success whose record id or progress cannot be used is none: keeping the id would forfeit the restore for good.
std::optional<Login> ReadLogin(json& reply) {
    const int rid = IntField(reply, "rid").value_or(-1);
    if (IntField(reply, "success") != 1 || rid < 0) return std::nullopt;

    json progress = std::move(reply["progress"]);
    if (progress == "") return Login{rid};
    if (progress.is_string()) progress = ParseLeniently(progress.get<std::string>());
    // Some encoders write an empty map as an empty list.
    if (progress.is_null() || (progress.is_array() && progress.empty())) return Login{rid};
    if (!progress.is_object()) return std::nullopt;

    SocketManager::Progress entries;
    for (const auto& entry : progress.items()) {
        if (const auto text = TextOf(entry.value())) entries[entry.key()] = *text;
    }
    return Login{rid, std::move(entries)};
}

// What the versions before the account's secret sent: they derived the id at every launch, and their first-run wipe
// deleted the stored one.
std::string EarlierUUID() {
    const DeviceIdentity& identity = DeviceIdentity::Current();
    if (const auto address = identity.HardwareAddress(kWirelessInterface); address && address != kWithheldAddress)
        return SocketManager::NameUUIDFromBytes(*address);
    // Not the stored device id: this version stores its own.
    const std::string deviceId = identity.EarlierDeviceId();
    return deviceId.empty() ? std::string{} : SocketManager::NameUUIDFromBytes(deviceId);
}

// Where no sound id is stored, the one that the server knows the player by, when the device can tell; else none.
std::string UnstoredUUID() {
    if (StoredSettings::HasKey(SocketManager::PREFS_KEY_UUID)) {
        // No server knows an id of another form than the game writes, so no record can be had with it.
        if (!StoredSettings::Show(SocketManager::PREFS_KEY_UUID).empty())
            StoredSettings::KeepDamaged(SocketManager::PREFS_KEY_UUID);
        return {};
    }
    // A record id without an id was left by an earlier version, unless this account has run this one: an id made from
    // its secret is made again as it was.
    if (SocketManager::RID() == -1 || DeviceIdentity::Current().FoundSecret()) return {};
    std::string uuid = EarlierUUID();
    if (!uuid.empty()) Log::Warning("There is a record id but no machine id: it is derived as earlier versions did");
    return uuid;
}

}  // namespace

VELVARO_COMPONENT(SocketManager);

int SocketManager::RID() {
    int& rid = ForTheRun<Account>().rid;
    if (rid == -1) rid = StoredSettings::GetInt(PREFS_KEY_RID, -1);
    return rid;
}

void SocketManager::SetRID(int rid) {
    ForTheRun<Account>().rid = rid;
    StoredSettings::SetInt(PREFS_KEY_RID, rid);
}

const std::string& SocketManager::UUID() {
    return ForTheRun<Account>().uuid;
}

const std::string& SocketManager::UUID_TYPE() {
    return ForTheRun<Account>().uuidType;
}

Task<std::string> SocketManager::GetUUID() {
    const auto derive = [](const char* type, const char* source, const std::string& name) {
        ForTheRun<Account>().uuidType = type;
        Log::Info("Get UUID from {}, value: ***", source);
        std::string uuid = NameUUIDFromBytes(name);
        Log::Info("UUID NameUUIDFromBytes: *** (pseudonym {})", Pseudonym(uuid));
        return uuid;
    };

    DeviceIdentity& identity = DeviceIdentity::Current();
    // The whole network sees the address: only the account's secret makes of it an id that no one else can compute.
    const auto address = identity.HardwareAddress(kWirelessInterface);
    const auto keyed = address && address != kWithheldAddress ? identity.Keyed(*address) : std::nullopt;
    if (keyed) co_return derive("MAC", kWirelessInterface, *keyed);
    while (!Fingerprintjs::DidReceiveDeviceId()) {
        Log::Info("waiting for Fingerprintjs receive DeviceId...");
        co_await Delay(kDeviceIdPollSeconds);
    }
    if (!Fingerprintjs::DeviceId().empty()) co_return derive("FINGERPRINT", "Fingerprintjs", Fingerprintjs::DeviceId());
    co_return derive("RND", "Guid", NewGuid());
}

std::string SocketManager::NameUUIDFromBytes(std::string_view bytes) {
    return NameBasedGuid(bytes);
}

void SocketManager::OnCreate() {
    SetInstance(this);
    Run(Initialize());
}

Task<> SocketManager::Initialize() {
    std::string& uuid = ForTheRun<Account>().uuid;
    uuid = StoredSettings::GetString(PREFS_KEY_UUID);
    if (!IsNameBasedGuid(uuid)) {
        uuid = UnstoredUUID();
        if (uuid.empty()) uuid = co_await GetUUID();
        StoredSettings::SetString(PREFS_KEY_UUID, uuid);
    }
    RegisterHandlers();
    Stage::Current().KeepAcrossScenes(GetNode());
    if (_connectWanted) StartConnect();
}

void SocketManager::RegisterHandlers() {
    constexpr std::pair<const char*, Handler> kHandlers[] = {
        {kConnected, &SocketManager::cmd_CasualGame_connected},
        {kLogin, &SocketManager::cmd_Velvaro_login},
        {kSave, &SocketManager::cmd_velvaro_save_progress},
        {"velvaro_ad_watch_begin", &SocketManager::cmd_velvaro_ad_watch_begin},
        {"velvaro_ad_watch_end", &SocketManager::cmd_velvaro_ad_watch_end},
        {kDelete, &SocketManager::cmd_velvaro_del_progress},
    };
    SocketKeyMap::Handlers socketEventDict;
    for (const auto& [key, handler] : kHandlers) {
        socketEventDict[key] = std::bind_front(&SocketManager::QueueCommand, this, key, handler);
        _registeredKeys.emplace_back(key);
    }
    SocketBridge::SetSocketDelegate(this);
    SocketBridge::AddSocketKeyDispatch(this, std::move(socketEventDict));
    SocketBridge::AddSecret(UUID());
    SocketBridge::Instance().OnConnecting.Connect(this, &SocketManager::OnConnecting);
    SocketBridge::Instance().OnSending.Connect(this, &SocketManager::OnSending);
}

void SocketManager::StartConnect() {
    _connectWanted = true;
    if (!_registeredKeys.empty()) SocketBridge::Instance().StartConnectAsync();
}

void SocketManager::OnPause(bool paused) {
    SocketBridge::Instance().SetPause(paused);
}

void SocketManager::OnQuit() {
    SocketBridge::Disconnect(false);
}

void SocketManager::OnDestroy() {
    SocketBridge::Disconnect(false);
    SocketBridge::RemoveSocketKeyDispatch(this, _registeredKeys);
    SocketBridge::SetSocketDelegate(nullptr);
}

void SocketManager::GetProxyFailed() {
    if (RID() != -1) return OnLoginWithRID.Raise();
    Log::Error("GetProxyFailed 且本機沒有RID");
    OnGetProxyFailed.Raise();
}

void SocketManager::SocketClosed() {
    if (RID() != -1) return OnLoginWithRID.Raise();
    Log::Error("OnSocketClosed 且本機沒有RID");
    OnSocketClosed.Raise();
}

bool SocketManager::IsWaitingForAnswer() {
    SocketManager* manager = Instance();
    if (!manager) return false;
    const SocketBridge& bridge = SocketBridge::Instance();
    if (bridge.IsLookingUp()) return true;
    const std::lock_guard lock(manager->_mutex);
    return !manager->_expectedKeys.empty() && bridge.CanAnswer() && !bridge.Pause();
}

void SocketManager::OnConnecting() {
    {
        const std::lock_guard lock(_mutex);
        _expectedKeys.clear();
    }
    Expect(kConnected);
    Run(AnswerWithin(kConnected, _answerDeadline.Renew()));
}

void SocketManager::OnSending(const std::string& line) {
    const std::string key = line.substr(0, line.find(' '));
    if (key == kLogin || key == kSave || key == kDelete) Expect(key);
    if (key == kLogin) Run(AnswerWithin(kLogin, _answerDeadline.Renew()));
    if (key == kDelete) _deleteRequested = true;
}

void SocketManager::Expect(const std::string& key) {
    const std::lock_guard lock(_mutex);
    ++_expectedKeys[key];
    _lastRequestFrame = Clock::Frame();
}

bool SocketManager::IsExpected(const std::string& key) {
    const std::lock_guard lock(_mutex);
    return _expectedKeys.contains(key);
}

// On the game's clock, so that a paused game, a slow frame or a driven run's held clock gives the server no less time.
// The keep-alive goes on while a server says nothing else, and is no answer.
Task<> SocketManager::AnswerWithin(std::string key, CancelToken token) {
    if (co_await Delay(kAnswerSeconds, token) == Wait::Cancelled || !IsExpected(key)) co_return;
    SocketBridge::Instance().GiveUp(fmt::format("{} 逾時", key));
}

void SocketManager::QueueCommand(const std::string& key, Handler handler, const std::string& value) {
    {
        const std::lock_guard lock(_mutex);
        const auto expected = _expectedKeys.find(key);
        // The game logs in once a connection: an announcement or a login reply that answers nothing it waits for, as a
        // server may send without end, would cost the log, the store and analytics each time.
        if (expected == _expectedKeys.end() && (key == kConnected || key == kLogin)) return;
        const size_t bytes = key.size() + value.size();
        // Commands come as fast as the server sends them, and are handled only as fast as frames come.
        if (_queuedCommands < kMaxWaitingLines && bytes <= kMaxWaitingBytes - _queuedCommandBytes) {
            Queue({0, [this, handler, value] { (this->*handler)(value); }, true, bytes});
            if (expected != _expectedKeys.end() && !--expected->second) _expectedKeys.erase(expected);
            return;
        }
    }
    Log::Warning("The server sent more between two frames than can be held");
    // As an error of the connection, on the thread that heard the command.
    throw std::runtime_error("SocketManager cannot hold more commands");
}

// An answer never runs in the frame of its request, so the server's speed does not decide which frame sees it.
void SocketManager::QueueOnMainThread(std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    Queue({0, std::move(action)});
}

void SocketManager::Queue(QueuedAction action) {
    action.firstFrame = _lastRequestFrame + 1;
    if (action.isCommand) {
        ++_queuedCommands;
        _queuedCommandBytes += action.bytes;
    }
    _mainThreadActions.push_back(std::move(action));
}

std::function<void()> SocketManager::TakeAction() {
    const std::lock_guard lock(_mutex);
    if (_mainThreadActions.empty() || _mainThreadActions.front().firstFrame > Clock::Frame()) return {};
    QueuedAction action = std::move(_mainThreadActions.front());
    _mainThreadActions.pop_front();
    if (action.isCommand) {
        --_queuedCommands;
        _queuedCommandBytes -= action.bytes;
    }
    return std::move(action.run);
}

void SocketManager::OnFrame() {
    while (const auto action = TakeAction()) action();
}

void SocketManager::cmd_CasualGame_connected(const std::string&) {
    OnLoadingProgress.Raise(LoadingProgress::CasualGame_connected);
    SendLogin();
}

void SocketManager::SendLogin() {
    json request = json::object();
    if (!UUID().empty()) {
        request["machineid"] = UUID();
        if (RID() != -1) request["rid"] = RID();
    }
    SocketBridge::Instance().SendCommand(
        fmt::format("{} {}", kLogin, request.dump(-1, ' ', false, json::error_handler_t::replace)));
}

// A player of the version before the secret who then ran the first version with it was given an id that the record
// refuses, which is stored: the id of the version before is asked for once, and kept when the record takes it.
bool SocketManager::TryEarlierUUID() {
    if (std::exchange(_triedEarlierUUID, true) || RID() == -1) return false;
    std::string earlier = EarlierUUID();
    if (earlier.empty() || earlier == UUID()) return false;
    Log::Warning("The record refuses the machine id: the one that versions before the secret derived is tried");
    ForTheRun<Account>().uuid = std::move(earlier);
    SocketBridge::AddSecret(UUID());
    SendLogin();
    return true;
}

void SocketManager::cmd_Velvaro_login(const std::string& value) {
    json reply = ParseLeniently(value);
    const auto login = ReadLogin(reply);
    if (!login) {
        Log::Error("登入失敗:{}", SocketBridge::ForLog(TextField(reply, "message").value_or("")));
        if (TryEarlierUUID()) return;
        ForTheRun<Account>().uuid = StoredSettings::GetString(PREFS_KEY_UUID);
        return OnLoginSuccess.Raise(false, -1, std::nullopt);
    }
    OnLoadingProgress.Raise(LoadingProgress::Velvaro_login);
    SetRID(login->rid);
    StoredSettings::SetString(PREFS_KEY_UUID, UUID());
    OnLoginSuccess.Raise(true, login->rid, login->progress);
    OnLoggedIn.Raise();
}

void SocketManager::cmd_velvaro_save_progress(const std::string& value) {
    const json reply = ParseLeniently(value);
    const auto success = TextField(reply, "success"), serial = TextField(reply, "serial");
    if (success && serial) OnSaveProgress.Raise(success == "1", *serial);
}

void SocketManager::cmd_velvaro_del_progress(const std::string& value) {
    if (!_deleteRequested || IntField(ParseLeniently(value), "success") != 1) return;
    StoredSettings::DeleteAll();
    StoredSettings::Save();
    StoredSettings::Seal();
    // Nor may a last upload give the server its record back.
    SocketBridge::Disconnect(false);
    Engine::Instance()->RequestQuit();
}

}  // namespace velvaro
