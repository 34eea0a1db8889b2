#include "platform/StoredSettings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <variant>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace velvaro::StoredSettings {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 1;
// As the game has always made it.
constexpr std::string_view kTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, value)";

std::optional<int> WholeNumber(double number) {
    if (!std::isfinite(number) || number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

class Store : public Object {
public:
    // What cannot be stored now is lost with the run, but may still fit once the journal has been copied.
    ~Store() override {
        if (_database && !_changed.empty() && StoreChanges() != Fault::None)
            Log::Error("{} changes of the settings are lost: {}", _changed.size(), _why);
    }

    void Open(const fs::path& file) {
        try {
            Load(file);
        } catch (const SQLite::Exception& error) {
            const int code = error.getErrorCode();
            if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_ERROR) throw;
            // A store that SQLite could read keeps its journal as it was found.
            if (_database) sqlite3_db_config(_database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            _database.reset();
            Log::Error("{} is damaged ({}) and was set aside as {}", file.string(), error.what(),
                       SetAside(file).string());
            Load(file);
        }
        for (std::string& key : Split(Show(KEY_HELD_BACK), '\n')) {
            if (!key.empty()) damaged.insert(std::move(key));
        }
        Engine::Instance()->On(Phase::Commit).Connect(this, [this] {
            if (Clock::RealTime() >= _retryAt) Commit();
        });
    }

    const Value* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, std::optional<Value> value) {
        const Value* old = Find(key);
        if (sealed || (old ? value == *old : !value)) return;
        const std::string& name = *_changed.emplace(key).first;
        if (value) {
            values[name] = std::move(*value);
        } else {
            values.erase(name);
        }
    }

    // Kept in KEY_HELD_BACK as well, whenever it changes.
    void Hold(std::string_view key, bool held) {
        const auto found = damaged.find(key);
        if (held == (found != damaged.end())) return;
        if (held) {
            damaged.emplace(key);
        } else {
            damaged.erase(found);
        }
        std::string keys;
        for (const std::string& one : damaged) keys += one + '\n';
        Set(KEY_HELD_BACK, keys.empty() ? std::nullopt : std::optional<Value>(std::move(keys)));
    }

    std::string Show(std::string_view key) const {
        const Value* value = Find(key);
        return value ? std::visit([](const auto& held) { return fmt::to_string(held); }, *value) : std::string{};
    }

    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> damaged;
    std::map<std::string, Value, std::less<>> copies;
    bool copiesArrived = false;
    bool durable = false;
    bool sealed = false;
    Signal<> deleted;
    Signal<Fault> faultChanged;

private:
    void Load(const fs::path& file) {
        values.clear();
        _database.emplace(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Checked before anything is written, so that a store of another form is set aside as it was found.
        const bool made = HasTheGamesTable();
        _database->exec("PRAGMA journal_mode = WAL");
        if (!made) _database->exec(std::string(kTable));
        {
            // What SQLite can open for reading alone would lose every change in silence.
            const SQLite::Transaction probe(*_database);
            _database->exec("DELETE FROM settings WHERE key IS NULL");
        }
        for (SQLite::Statement rows(*_database, "SELECT key, value FROM settings"); rows.executeStep();) {
            const SQLite::Column value = rows.getColumn(1);
            if (value.isNull()) continue;
            // An integer too large for an int is kept as its digits, which read as damaged; a whole real that a float
            // cannot hold exactly, as a stamp stored as a real, is kept whole so that it reads as the int it holds.
            const bool isInt = (value.isInteger() && std::in_range<int>(value.getInt64())) ||
                               (value.isFloat() && WholeNumber(value.getDouble()) &&
                                static_cast<float>(value.getDouble()) != value.getDouble());
            values[rows.getColumn(0).getString()] = isInt             ? Value(value.getInt())
                                                    : value.isFloat() ? Value(static_cast<float>(value.getDouble()))
                                                                      : Value(value.getString());
        }
    }

    static fs::path SetAside(const fs::path& file) {
        std::string aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", file.string(), number);
        for (const char* part : {"", "-wal", "-shm"}) {
            if (fs::exists(file.string() + part)) fs::rename(file.string() + part, aside + part);
        }
        return aside;
    }

    // Whether the store holds the table that the game makes; none in a new store. Any other takes the writes otherwise
    // than they are meant: where a key may have many rows, every write adds one and a key reads as whichever comes
    // last; a value unique across keys loses a key; a column more, a check or a key of another kind fails every write.
    bool HasTheGamesTable() {
        SQLite::Statement objects(*_database, R"(
            SELECT type, sql FROM sqlite_schema
            WHERE tbl_name = 'settings' COLLATE NOCASE OR name = 'settings' COLLATE NOCASE)");
        bool table = false;
        while (objects.executeStep()) {
            const std::string type = objects.getColumn(0).getString();
            // The index of the table's primary key is the only one without a statement.
            if (type == "table" && objects.getColumn(1).getString() == kTable) {
                table = true;
            } else if (type != "index" || !objects.getColumn(1).isNull()) {
                throw SQLite::Exception("the settings are not in the form that the game writes", SQLITE_CORRUPT);
            }
        }
        return table;
    }

    void Commit() {
        if (!_database || _changed.empty()) return;
        const Fault fault = StoreChanges();
        _retryAt = fault == Fault::None ? 0 : Clock::RealTime() + kRetrySeconds;
        if (fault == _fault) return;
        if (fault == Fault::None) {
            Log::Info("The settings are stored again");
        } else {
            Log::Error("The settings could not be stored, and will be tried again: {}", _why);
        }
        // Only a change between storing and not storing is news; what stops it may change meanwhile.
        const bool news = (fault == Fault::None) != (_fault == Fault::None);
        _fault = fault;
        if (news) faultChanged.Raise(fault);
    }

    // Writes every pending change in one transaction. On a full disk the journal may still hold them: it grows until
    // it is copied into the store, and is then written again from its start, in space that it already has.
    Fault StoreChanges() {
        Fault fault = TryChanges();
        if (fault != Fault::Full) return fault;
        try {
            _database->exec("PRAGMA wal_checkpoint(RESTART)");
        } catch (const SQLite::Exception&) {
            return fault;
        }
        return TryChanges();
    }

    Fault TryChanges() {
        try {
            _database->exec(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
            SQLite::Transaction transaction(*_database);
            for (const std::string& key : _changed) Write(key, Find(key));
            transaction.commit();
            _changed.clear();
            durable = false;
            return Fault::None;
        } catch (const SQLite::Exception& error) {
            _why = error.what();
            return FaultOf(error);
        }
    }

    Fault FaultOf(const SQLite::Exception& error) const {
        const int code = error.getErrorCode(), systemError = sqlite3_system_errno(_database->getHandle());
        if (code == SQLITE_FULL || (code == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT)))
            return Fault::Full;
        // A file system that the system turns read-only after an error fails the files that are open with EIO; a
        // file made anew, which leaves nothing behind, says why.
        const std::string folder = fs::path(_database->getFilename()).parent_path();
        const int probe = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        const bool readOnly = probe < 0 && errno == EROFS;
        if (probe >= 0) close(probe);
        if (readOnly || code == SQLITE_READONLY) return Fault::ReadOnly;
        return Fault::Failing;
    }

    void Write(const std::string& key, const Value* value) {
        SQLite::Statement statement(
            *_database, value ? "INSERT OR REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
        statement.bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
        statement.exec();
    }

    std::optional<SQLite::Database> _database;
    std::set<std::string> _changed;
    double _retryAt = 0;
    Fault _fault = Fault::None;
    // What stopped the last commit.
    std::string _why;
};

Store& Current() {
    return ForTheRun<Store>();
}

std::optional<int> IntOf(std::string_view text) {
    if (const auto number = ParseInt(text)) return number;
    text = Trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() ? WholeNumber(number) : std::nullopt;
}

// SQLite says only that it failed; the system says which file and why.
std::optional<std::string> Obstacle(const fs::path& file) {
    // The journal and the shared memory live beside the store, once they are made.
    for (const std::string part : {"", "-wal", "-shm"}) {
        const std::string path = file.string() + part;
        const int descriptor = open(path.c_str(), O_RDWR | O_CLOEXEC | (part.empty() ? O_CREAT : 0), S_IRUSR | S_IWUSR);
        if (descriptor >= 0) close(descriptor);
        if (descriptor < 0 && (part.empty() || errno != ENOENT))
            return fmt::format("{} cannot be opened: {}", path, strerror(errno));
    }
    if (access(file.parent_path().c_str(), W_OK) != 0)
        return fmt::format("{} cannot be opened: {}", file.string(), strerror(errno));
    return std::nullopt;
}

template <class T>
std::optional<T> As(const Value& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if constexpr (std::is_same_v<T, int>) {
        if (const float* real = std::get_if<float>(&value)) return WholeNumber(*real);
        return IntOf(std::get<std::string>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
        return ParseFloat(std::get<std::string>(value));
    } else {
        return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
}

template <class T>
T Get(std::string_view key, T fallback) {
    Store& store = Current();
    const Value* value = store.Find(key);
    if (!value) return fallback;
    if (auto held = As<T>(*value)) return std::move(*held);
    KeepDamaged(key);
    if (TakeCopy(key)) {
        if (auto mended = As<T>(*store.Find(key))) return std::move(*mended);
        Log::Error("The server's copy of \"{}\" cannot be read either", key);
    }
    return fallback;
}

}  // namespace

void Open(const fs::path& file) {
    try {
        Current().Open(file);
    } catch (const std::exception& error) {
        throw std::runtime_error(
            Obstacle(file).value_or(fmt::format("{} cannot be opened: {}", file.string(), error.what())));
    }
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool HasKey(std::string_view key) {
    return Current().Find(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Current().values) keys.push_back(key);
    return keys;
}

std::string Show(std::string_view key) {
    return Current().Show(key);
}

std::optional<Value> Find(std::string_view key) {
    const Value* value = Current().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void KeepDamaged(std::string_view key) {
    Store& store = Current();
    // What stands in for a value held back is no new damage: the copy keeps the value that was found.
    if (store.damaged.contains(key)) return;
    store.Hold(key, true);
    const std::string copyKey = fmt::format("{}_DAMAGED", key);
    std::string value = Show(key);
    if (const Value* copy = store.Find(copyKey); copy && *copy == Value(value)) return;
    Log::Error("The stored \"{}\" is damaged; it is kept as \"{}\"", key, copyKey);
    store.Set(copyKey, std::move(value));
}

bool WasDamaged(std::string_view key) {
    return Current().damaged.contains(key);
}

bool TakeCopy(std::string_view key) {
    Store& store = Current();
    if (!store.damaged.contains(key)) return false;
    const auto copy = store.copies.find(key);
    if (copy == store.copies.end()) {
        if (store.copiesArrived) store.Hold(key, false);
        return false;
    }
    Log::Warning("The stored \"{}\" is read as the server's copy: {}", key,
                 std::visit([](const auto& held) { return fmt::to_string(held); }, copy->second));
    store.Set(key, std::move(copy->second));
    store.copies.erase(copy);
    store.Hold(key, false);
    return true;
}

std::vector<std::string> CopiesArrived(std::map<std::string, Value, std::less<>> copies) {
    Store& store = Current();
    store.copies = std::move(copies);
    store.copiesArrived = true;
    std::vector<std::string> repaired;
    for (const std::string& key : std::vector(store.damaged.begin(), store.damaged.end())) {
        // A value that is still the damaged one has not been repaired yet: the game reads it again.
        const std::string copyKey = fmt::format("{}_DAMAGED", key);
        const bool unrepaired = store.Find(copyKey) && store.Show(key) == store.Show(copyKey);
        if (!TakeCopy(key) && store.Find(key) && !unrepaired) repaired.push_back(key);
    }
    return repaired;
}

void SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Current().Set(key, value);
}
void SetString(std::string_view key, std::string value) {
    Current().Set(key, std::move(value));
}
void Set(std::string_view key, Value value) {
    Current().Set(key, std::move(value));
}
void DeleteKey(std::string_view key) {
    Current().Set(key, std::nullopt);
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
    Current().damaged.clear();
    Current().copies.clear();
    OnDeleteAll().Raise();
}

Signal<>& OnDeleteAll() {
    return Current().deleted;
}

Signal<Fault>& OnFaultChanged() {
    return Current().faultChanged;
}

void Save() {
    Current().durable = true;
}
void Seal() {
    Current().sealed = true;
}

}  // namespace velvaro::StoredSettings
