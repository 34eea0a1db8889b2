#include "data/storage/SavedPrefsEx.h"

#include <nlohmann/json.hpp>

#include "data/storage/StoredValues.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "net/Fingerprintjs.h"
#include "net/SocketBridge.h"
#include "net/SocketManager.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

constexpr char VALUE_FLOAT_PREFIX = '0';
constexpr char VALUE_INT_PREFIX = '1';
constexpr char VALUE_STRING_PREFIX = '2';
constexpr std::string_view SAVE_SERIES_KEY = "serial";
// A server's reply may hold any number of entries that are not taken: past these, they are only counted.
constexpr size_t kLoggedUnreadable = 20;

// Written on this device alone and never uploaded, so a login reply that carries them carries another device's.
constexpr std::array<std::string_view, 9> kDeviceOnly{
    SocketManager::PREFS_KEY_RID,     SocketManager::PREFS_KEY_UUID,    Fingerprintjs::PLAYER_PREFS_DEVICE_KEY,
    SavedPrefsEx::KEY_BUFFER,         SavedPrefsEx::KEY_FAIL_BUFFER,    StoredSettings::KEY_HELD_BACK,
    SavedPrefsEx::KEY_AD_MONEY_STAMP, SavedPrefsEx::KEY_AD_GACHA_STAMP, SavedPrefsEx::KEY_SURVEY_READ};

bool IsDeviceOnly(std::string_view key) {
    return std::ranges::find(kDeviceOnly, key) != kDeviceOnly.end() || key.ends_with("_DAMAGED");
}

// A login reply's entry as the write that made it; nothing where it holds no value of its kind.
std::optional<StoredSettings::Value> ValueOf(const std::string& entryKey, const std::string& value) {
    if (entryKey.starts_with(VALUE_FLOAT_PREFIX)) {
        if (const auto number = ParseFloat(value)) return *number;
    } else if (entryKey.starts_with(VALUE_INT_PREFIX)) {
        if (const auto number = ParseInt(value)) return *number;
    } else if (entryKey.starts_with(VALUE_STRING_PREFIX)) {
        return value;
    }
    return std::nullopt;
}

bool MergeEntry(ChangeBuffer& buffer, const std::string& key, const Stored::Json& value) {
    if (value.is_string()) buffer.Set(key, value.get<std::string>());
    return value.is_string();
}

}  // namespace

VELVARO_COMPONENT(SavedPrefsEx);

void SavedPrefsEx::Describe(ComponentSchema& s) {
    s.Field("updateInterval", &SavedPrefsEx::_updateInterval);
}

void SavedPrefsEx::SetInt(std::string_view key, int value) {
    Record(VALUE_INT_PREFIX, key, std::to_string(value));
    StoredSettings::SetInt(key, value);
}

void SavedPrefsEx::SetFloat(std::string_view key, float value) {
    Record(VALUE_FLOAT_PREFIX, key, fmt::to_string(value));
    StoredSettings::SetFloat(key, value);
}

void SavedPrefsEx::SetString(std::string_view key, std::string value) {
    Record(VALUE_STRING_PREFIX, key, value);
    StoredSettings::SetString(key, std::move(value));
}

int SavedPrefsEx::GetInt(std::string_view key, int defaultValue) {
    return StoredSettings::GetInt(key, defaultValue);
}

float SavedPrefsEx::GetFloat(std::string_view key, float defaultValue) {
    return StoredSettings::GetFloat(key, defaultValue);
}

std::string SavedPrefsEx::GetString(std::string_view key, std::string_view defaultValue) {
    return StoredSettings::GetString(key, defaultValue);
}

void SavedPrefsEx::Record(char prefix, std::string_view key, std::string_view value) {
    // What stands in for a damaged value stays here, so that the server's copy outlives the damage.
    if (!Instance() || StoredSettings::WasDamaged(key)) return;
    Instance()->_buffer.Set(prefix + std::string(key), value);
    StoredSettings::SetString(KEY_BUFFER, Instance()->_buffer.ToJson());
}

void SavedPrefsEx::Record(std::string_view key, const StoredSettings::Value& value) {
    constexpr std::array kPrefixes{VALUE_INT_PREFIX, VALUE_FLOAT_PREFIX, VALUE_STRING_PREFIX};
    Record(kPrefixes.at(value.index()), key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
}

void SavedPrefsEx::OnCreate() {
    if (Instance()) {
        SetEnabled(false);
        return GetNode().Destroy();
    }
    SetInstance(this);
    Stage::Current().KeepAcrossScenes(GetNode());
    _secondsLeft = static_cast<float>(_updateInterval);
    // Before anything can be written: a write stores the buffer over what the last run left.
    MergeStoredBuffers();
    // Nothing of a wiped store is sent: neither what waits for upload nor a batch that the server has not acknowledged.
    StoredSettings::OnDeleteAll().Connect(this, [this] {
        _buffer = {};
        _failBuffer.clear();
    });
}

void SavedPrefsEx::OnStart() {
    // A record id that is stored but cannot be read still means that this device has progress of its own.
    _useServerProgress = SocketManager::RID() == -1 && !Stored::IsDamagedInt(SocketManager::PREFS_KEY_RID);
    if (const auto& socket = SocketManager::Instance()) {
        _login = socket->OnLoginSuccess.Connect(this, &SavedPrefsEx::OnLoginSuccess);
        socket->OnSaveProgress.Connect(this, &SavedPrefsEx::OnSaveProgress);
    }
}

void SavedPrefsEx::MergeStoredBuffers() {
    std::map<int, Stored::Json> batches;
    Stored::ReadObject(KEY_FAIL_BUFFER, [&](const std::string& name, const Stored::Json& batch) {
        const auto serial = ParseInt(name);
        return serial && batch.is_object() && batches.emplace(*serial, batch).second;
    });
    for (const auto& [serial, batch] : batches) {
        for (const auto& entry : batch.items()) {
            if (!MergeEntry(_buffer, entry.key(), entry.value())) Stored::KeepDamaged(KEY_FAIL_BUFFER);
        }
    }
    Stored::ReadObject(KEY_BUFFER, std::bind_front(MergeEntry, std::ref(_buffer)));
}

void SavedPrefsEx::OnFrame() {
    if (!_loginSuccess) return;
    _secondsLeft -= Clock::DeltaTime();
    if (_secondsLeft >= 0) return;
    _secondsLeft = static_cast<float>(_updateInterval);
    SendAndSave();
}

void SavedPrefsEx::SendAndSave() {
    if (_buffer.IsEmpty()) return;
    const int serial = _serial++;
    ChangeBuffer numbered = _buffer;
    numbered.Set(SAVE_SERIES_KEY, std::to_string(serial));
    SocketBridge::Instance().SendCommand("velvaro_save_progress " + numbered.ToJson());

    // A key stays only in the newest batch that carried it, so an old value is never sent after a newer one.
    for (auto& [olderSerial, batch] : _failBuffer) batch.RemoveKeysOf(_buffer);
    std::erase_if(_failBuffer, [](const auto& older) { return older.second.IsEmpty(); });
    _failBuffer[serial] = std::exchange(_buffer, {});
    StoreFailBuffer();
    StoredSettings::DeleteKey(KEY_BUFFER);
}

void SavedPrefsEx::OnSaveProgress(bool success, const std::string& serial) {
    if (success && _failBuffer.erase(ParseInt(serial).value_or(0)) > 0) StoreFailBuffer();
}

void SavedPrefsEx::StoreFailBuffer() const {
    std::vector<std::string> batches;
    for (const auto& [serial, batch] : _failBuffer) batches.push_back(fmt::format("\"{}\":{}", serial, batch.ToJson()));
    StoredSettings::SetString(KEY_FAIL_BUFFER, '{' + Join(batches, ",") + '}');
}

void SavedPrefsEx::OnLoginSuccess(bool success, int, const std::optional<Progress>& progress) {
    Log::Info("OnLoginSuccess, success: {}, useServerProgress: {}, progress: {}", success ? "True" : "False",
              _useServerProgress ? "True" : "False", progress ? std::to_string(progress->size()) : "");
    _loginSuccess = success;
    if (success && progress && _useServerProgress) {
        size_t unreadable = 0;
        for (const auto& [entryKey, value] : *progress) {
            if (!Restore(entryKey, value, unreadable < kLoggedUnreadable)) ++unreadable;
        }
        if (unreadable > kLoggedUnreadable)
            Log::Error("{} more entries of the server's progress are not taken", unreadable - kLoggedUnreadable);
        StoredSettings::Save();
    }
    if (success) {
        // What the server holds stands in for a value damaged here; where it holds nothing, the game's repair is sent.
        // A change that still waits for upload was made after the server's copy, and is its copy once it is sent.
        std::map<std::string, StoredSettings::Value, std::less<>> copies;
        const auto take = [&](const std::string& entryKey, const std::string& value) {
            const std::string key = entryKey.empty() ? "" : entryKey.substr(1);
            const auto copy = ValueOf(entryKey, value);
            if (copy && !IsDeviceOnly(key)) copies.emplace(key, *copy);
        };
        for (const ChangeBuffer::Entry& entry : _buffer.Entries()) take(entry.key, entry.value);
        for (const auto& [entryKey, value] : progress.value_or(Progress{})) take(entryKey, value);
        for (const std::string& key : StoredSettings::CopiesArrived(std::move(copies))) {
            if (!IsDeviceOnly(key)) Record(key, *StoredSettings::Find(key));
        }
    }
    _login.disconnect();
    OnProgressLoaded.Raise();
    OnProgressLoaded.Clear();
}

bool SavedPrefsEx::Restore(const std::string& entryKey, const std::string& value, bool logged) {
    const std::string key = entryKey.empty() ? "" : entryKey.substr(1);
    if (IsDeviceOnly(key)) {
        if (logged) Log::Warning("{} belongs to this device; the server's value is skipped", key);
        return false;
    }
    if (const auto stored = ValueOf(entryKey, value)) {
        StoredSettings::Set(key, *stored);
        return true;
    }
    if (entryKey == SAVE_SERIES_KEY) return true;
    const bool number = entryKey.starts_with(VALUE_INT_PREFIX) || entryKey.starts_with(VALUE_FLOAT_PREFIX);
    const char* what = !number ? "key, value: " : entryKey.starts_with(VALUE_INT_PREFIX) ? "int." : "float.";
    if (logged)
        Log::Error("{} is not a valid {}{}", SocketBridge::ForLog(number ? key : entryKey), what,
                   SocketBridge::ForLog(value));
    return false;
}

}  // namespace velvaro
