// The red dots on the main screen's buttons, and the listener that switches them.
#pragma once

#include "data/common/RedDotEventSender.h"
#include "engine/scene/Component.h"

namespace velvaro {

// Its marker is hidden until a sender shows it.
class RedDotIcon : public Component {
public:
    static void Describe(ComponentSchema& s);
    void SetIconActive(bool show);

private:
    void OnStart() override { SetIconActive(_shown); }

    Ref<Node> _iconNode;
    // Kept for a button that is itself still hidden when its dot is sent, and so starts later.
    bool _shown = false;
};

// Listens while it is enabled.
class RedDotIconManager : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnEnable() override;
    void OnDisable() override { _listening.disconnect(); }
    void OnFrame() override;
    void OnRedDotEvent(RedDotType type, bool show);

    // One for each RedDotType, in that order.
    std::vector<Ref<RedDotIcon>> _redDotIcons;
    Connection _listening;
};

}  // namespace velvaro
