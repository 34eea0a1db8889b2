// A storage fixture whose game talks to the local server, as a launch does: the first scene's connection and upload,
// and the login that either reaches the server or is made to fail.
#pragma once

#include <thread>

#include "app/LocalServer.h"
#include "data/storage/SavedPrefsEx.h"
#include "net/SocketManager.h"
#include "platform/Deployment.h"
#include "support/data/DataTest.h"

namespace velvaro {

class ServerTest : public DataTest {
protected:
    void Launch() {
        StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, machineId);
        Scene().AddChild("Socket").Add<SocketManager>();
        Scene().AddChild("Prefs").Add<SavedPrefsEx>().OnProgressLoaded.Connect(&watcher, [this] { ++loaded; });
        Frames();
    }
    static void Login(bool success, std::optional<SocketManager::Progress> progress = {}) {
        SocketManager::Instance()->OnLoginSuccess.Raise(success, 7, progress);
    }
    // A launch that finds no server.
    void LaunchOffline() {
        Relaunch();
        Launch();
        Login(false);
    }

    void LaunchWithServer() {
        Relaunch();
        Deployment::Current().LookupUrl = Deployment::Current().SurveyUrl = "";
        MakeForTheRun<LocalServer>();
        Launch();
        SocketManager::Instance()->StartConnect();
        PlayWithServer(1);
        EXPECT_TRUE(log.Has("沒有人偵聽 NotifyLoginStatus")) << "no login screen listens here";
    }
    // The server answers in real time, so no frame is taken while an answer is under way.
    void PlayWithServer(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            for (int waited = 0; waited < 10'000 && SocketManager::IsWaitingForAnswer(); ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
    }

    int loaded = 0;
    const std::string machineId = SocketManager::NameUUIDFromBytes("machine");
};

}  // namespace velvaro
