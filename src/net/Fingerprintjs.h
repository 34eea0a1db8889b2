// Obtains the device id: from the stored settings, or else from the platform, whose answer this component waits for.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Fingerprintjs : public Component {
public:
    static constexpr char PLAYER_PREFS_DEVICE_KEY[] = "Fingerprintjs_DeviceId";

    static void AutoInitial();
    static bool DidReceiveDeviceId();
    static const std::string& DeviceId();

    // The platform's messages.
    void getDeviceId(const std::string& id);
    void getFingerprint(const std::string& text);

private:
    Task<> AskPlatform();
};

}  // namespace velvaro
