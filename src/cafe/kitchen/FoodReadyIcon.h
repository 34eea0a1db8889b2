// The ringing bell that tells a player in the lobby of food waiting in the kitchen.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class FoodReadyIcon : public Component {
public:
    static void Describe(ComponentSchema& s);

    void RefreshIcon(bool haveFood);

private:
    void OnStart() override { _oriPos = _exclamationMark->Position(); }
    Task<> Ring(CancelToken token);

    Ref<Node> _nodeRoot;
    Ref<Node> _ballIcon;
    Ref<Node> _exclamationMark;
    Vec2 _oriPos{};
    CancelSource _ringing;
};

}  // namespace velvaro
