/*
 * Provides a device id for the run, from the stored settings or else from the platform.
 * AutoInitial answers at once from a stored id; otherwise it adds a node whose task waits for the
 * platform, keeps the answer and removes the node. Until DidReceiveDeviceId is true, DeviceId is
 * empty.
 */
#include "net/Fingerprintjs.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Stage.h"
#include "platform/DeviceIdentity.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

struct Answer {
    bool received = false;
    std::string deviceId;
};

}  // namespace

VELVARO_COMPONENT(Fingerprintjs);

void Fingerprintjs::AutoInitial() {
    if (const std::string stored = StoredSettings::GetString(PLAYER_PREFS_DEVICE_KEY); !stored.empty()) {
        ForTheRun<Answer>() = {true, stored};
        return Log::Info("[Fingerprintjs] Get DeviceId from SavedPrefs: ***");
    }
    Log::Info("[Fingerprintjs] Get DeviceId from com.quillmar.fingerprintjs.Fingerprintjs");
    auto& receiver = Stage::Current().Root().AddChild("Fingerprintjs").Add<Fingerprintjs>();
    receiver.Run(receiver.AskPlatform());
}

bool Fingerprintjs::DidReceiveDeviceId() {
    return ForTheRun<Answer>().received;
}

const std::string& Fingerprintjs::DeviceId() {
    return ForTheRun<Answer>().deviceId;
}

Task<> Fingerprintjs::AskPlatform() {
    getDeviceId(co_await DeviceIdentity::Current().GetDeviceId());
}

void Fingerprintjs::getDeviceId(const std::string& id) {
    ForTheRun<Answer>() = {true, id};
    Log::Info("[Fingerprintjs] getDeviceId: ***");
    // Lets the next start skip the platform. An empty id counts as received in this run, but is
    // asked for again in the next.
    StoredSettings::SetString(PLAYER_PREFS_DEVICE_KEY, id);
    // Last, because the component goes with its node.
    GetNode().Destroy();
}

void Fingerprintjs::getFingerprint(const std::string&) {
    Log::Info("[Fingerprintjs] getFingerprint: ***");
}

}  // namespace velvaro
