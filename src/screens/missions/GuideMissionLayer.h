// The screen that holds the mission card and, in debug builds, two cheats.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class GuideMissionLayer final : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    void DebugUse_OnCompleteCurrentMission();
    void DebugUse_OnResetCurrentMission();
};

}  // namespace velvaro
