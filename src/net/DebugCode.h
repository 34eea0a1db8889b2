// The developer's button that deletes the player's progress, on the server and then here. Only debug builds show it.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class DebugCode : public Component {
public:
    static void Describe(ComponentSchema& s);

    void OnDeleteAccountClicked();

private:
    void OnStart() override;
};

}  // namespace velvaro
