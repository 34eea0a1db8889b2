// The follow rig: late in each frame it draws the main camera towards a target node.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class VirtualCamera : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetFollow(Node* target) { _follow = target; }
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    // True blends from where the camera is; false makes its next move a cut.
    void SetPreviousStateIsValid(bool valid) { _previousStateIsValid = valid; }

private:
    void OnLateFrame() override;

    Ref<Node> _follow;
    float _orthographicSize = 5;
    // The seconds in which all but a hundredth of the way is covered.
    float _damping = .5f;
    bool _previousStateIsValid = false;
};

}  // namespace velvaro
