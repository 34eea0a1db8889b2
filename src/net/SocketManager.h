// The game's side of the server connection: the machine id, the login, and the server's replies as events of the main
// thread. It is a component of the first scene, on a node of its own that survives scene changes.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "net/ISocketManager.h"

namespace velvaro {

class SocketManager : public Component, public Singleton<SocketManager>, public Quillmar::Net::ISocketManager {
public:
    enum class LoadingProgress {
        StartConnectSocket = 1,
        CasualGame_connected,
        Velvaro_login,
        SavedPrefsExOnLoginSuccess,
    };
    // The player's stored progress: a type prefix and a settings key, and the value as text.
    using Progress = std::map<std::string, std::string>;

    // Seconds of play that the server has for announcing the game connection, and then for the login reply.
    static constexpr float kAnswerSeconds = 10;

    static constexpr char PREFS_KEY_UUID[] = "SocketData_UUID";
    static constexpr char PREFS_KEY_RID[] = "SocketData_RID";

    // The player's record id on the server; -1 when none is known.
    static int RID();
    static void SetRID(int rid);
    // The machine id; empty until known. Whoever holds it can log in as the player, so it is never logged.
    static const std::string& UUID();
    // "MAC", "FINGERPRINT" or "RND", once an id has been derived in this run.
    static const std::string& UUID_TYPE();
    // Derives the machine id afresh and stores nothing.
    static Task<std::string> GetUUID();
    static std::string NameUUIDFromBytes(std::string_view bytes);

    // True while a lookup, a connect, a login, a save or a delete is under way and its outcome is not yet queued. A
    // run that takes no frame meanwhile sees every outcome in the same frame, however fast the server is.
    static bool IsWaitingForAnswer();

    // Connects and logs in, as soon as the machine id is known.
    void StartConnect();
    // The server is not told about videos.
    void BeginWatchAD(int /*adId*/) {}
    void EndWatchAD() {}

    void QueueOnMainThread(std::function<void()> action) override;
    void GetProxyFailed() override;
    void SocketClosed() override;

    // No server, and no record id to play on with.
    Signal<> OnGetProxyFailed;
    Signal<> OnSocketClosed;
    // No server, but a record id: the game runs on local data.
    Signal<> OnLoginWithRID;
    Signal<LoadingProgress> OnLoadingProgress;
    Signal<bool /*success*/, int /*rid*/, const std::optional<Progress>&> OnLoginSuccess;
    // Follows a successful OnLoginSuccess; analytics start here.
    Signal<> OnLoggedIn;
    Signal<bool /*success*/, const std::string& /*serial*/> OnSaveProgress;

private:
    using Handler = void (SocketManager::*)(const std::string& value);
    struct QueuedAction {
        int64_t firstFrame;
        std::function<void()> run;
        // A server's command, with the bytes of its key and value.
        bool isCommand = false;
        size_t bytes = 0;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    Task<> Initialize();
    void RegisterHandlers();
    void OnConnecting();
    void OnSending(const std::string& line);
    void Expect(const std::string& key);
    bool IsExpected(const std::string& key);
    Task<> AnswerWithin(std::string key, CancelToken token);
    void QueueCommand(const std::string& key, Handler handler, const std::string& value);
    // Under the lock.
    void Queue(QueuedAction action);
    std::function<void()> TakeAction();

    void cmd_CasualGame_connected(const std::string& value);
    void cmd_Velvaro_login(const std::string& value);
    void SendLogin();
    bool TryEarlierUUID();
    void cmd_velvaro_save_progress(const std::string& value);
    void cmd_velvaro_del_progress(const std::string& value);
    void cmd_velvaro_ad_watch_begin(const std::string&) {}
    void cmd_velvaro_ad_watch_end(const std::string&) {}

    std::vector<std::string> _registeredKeys;
    bool _connectWanted = false;
    bool _deleteRequested = false;
    bool _triedEarlierUUID = false;
    CancelSource _answerDeadline;

    // Guards what follows.
    std::mutex _mutex;
    std::deque<QueuedAction> _mainThreadActions;
    size_t _queuedCommands = 0;
    size_t _queuedCommandBytes = 0;
    // How many answers each key has yet to get.
    std::map<std::string, size_t> _expectedKeys;
    int64_t _lastRequestFrame = -1;
};

}  // namespace velvaro
