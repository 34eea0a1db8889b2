// A hand that taps and then slides along a drag, again and again while it is enabled.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velvaro {

class MergeTutorialHand : public Component {
public:
    enum class MoveDirection { Horizontal, Vertical };

    static void Describe(ComponentSchema& s);

    // Holds from the next loop.
    void SetMoveHandValue(MoveDirection dir, float dis, float dur);

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { _sequence.Kill(); }
    void Play();
    Tween MoveHand(MoveDirection direction, float distance, float duration) const;

    Ref<Node> _handRT;
    MoveDirection _moveDirection = MoveDirection::Horizontal;
    float _distance = 90;
    float _duration = 1;
    Tween _sequence;
};

}  // namespace velvaro
