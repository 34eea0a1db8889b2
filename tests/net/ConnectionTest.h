// A run with a connection manager, whose events are noted as texts.
#pragma once

#include <thread>

#include "engine/core/Run.h"
#include "net/Fingerprintjs.h"
#include "net/Peer.h"
#include "net/SocketBridge.h"
#include "net/SocketManager.h"
#include "platform/Deployment.h"
#include "platform/DeviceIdentity.h"
#include "support/platform/StorageTest.h"

namespace velvaro {

class ConnectionTest : public StorageTest {
protected:
    using Events = std::vector<std::string>;

    ~ConnectionTest() override { log.Has("沒有人偵聽 NotifyLoginStatus"); }

    void StartManager() {
        MakeForTheRun<DeviceIdentity>(device.Path());
        manager = &Scene().AddChild("SocketManager").Add<SocketManager>();
        // As the engine does once the first scene has been made.
        Fingerprintjs::AutoInitial();
        manager->OnGetProxyFailed.Connect(manager, [this] { events.push_back("no proxy"); });
        manager->OnSocketClosed.Connect(manager, [this] { events.push_back("closed"); });
        manager->OnLoginWithRID.Connect(manager, [this] { events.push_back("offline"); });
        manager->OnLoadingProgress.Connect(manager, [this](auto stage) { stages.push_back(static_cast<int>(stage)); });
        manager->OnLoginSuccess.Connect(manager, [this](bool success, int rid, const auto& progress) {
            std::string event = fmt::format("login {} {}", success, rid);
            for (const auto& [key, value] : progress.value_or(SocketManager::Progress{}))
                event += fmt::format(" {}={}", key, value);
            events.push_back(event);
        });
        manager->OnSaveProgress.Connect(manager, [this](bool success, const std::string& serial) {
            events.push_back(fmt::format("saved {} {}", success, serial));
        });
    }

    // Each frame leaves the socket's threads a millisecond, so that the seconds of play that a server is given do not
    // run out while those threads are merely slow to be scheduled.
    bool FramesUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    }
    // What has happened since the last call, once it is that much.
    Events Await(size_t count = 1) {
        FramesUntil([&] { return events.size() >= count; });
        return std::exchange(events, {});
    }
    static void Send(const std::string& line) { SocketBridge::Instance().SendCommand(line); }

    // Stands for the root of the file system.
    TempFolder device;
    Ref<SocketManager> manager;
    Events events;
    std::vector<int> stages;
};

}  // namespace velvaro
