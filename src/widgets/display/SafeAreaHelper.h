// Moves an element that hangs from the top of the screen below whatever the device covers there.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class SafeAreaHelper : public Component {
public:
    // Once, before the first scene, with the screen pixels that are covered. Nothing covers a window.
    static void Initial(float topDistance = 0);
    static float SafeAreaTopDistance();

private:
    void OnStart() override;
};

}  // namespace velvaro
