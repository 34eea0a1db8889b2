// Removes its node from every build but the debug one.
#include "engine/core/Build.h"
#include "engine/scene/Component.h"

namespace velvaro {

class DebugOnly : public Component {
    void OnCreate() override {
        if (!Build::HasDebugControls()) GetNode().Destroy();
    }
};

VELVARO_COMPONENT(DebugOnly);

}  // namespace velvaro
