// Moves an element that hangs from the top of the screen below whatever the device covers there.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class SafeAreaHelper : public Component {
public:
    // Once, before the first scene.
    static void Initial();
    // In screen pixels.
    static float SafeAreaTopDistance();

private:
    void OnStart() override;
};

}  // namespace velvaro
