// A merge item that a slacking employee has dropped. It waits a minute to be picked up; a copy of it then flies to the
// merge board's button.
#pragma once

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"

namespace velvaro {

class TouchItem final : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetIconImage(int fragmentId, int level);
    // It can be picked up once it has landed.
    Task<> DoTouchItemJumpAsync();
    void OnClick();

private:
    void OnCreate() override { _lastInterval = _destroyTime; }
    void OnFrame() override;
    void FlyToSynthesisButton() const;
    Task<> FlyTo(Ref<Node> button);

    Ref<Image> _iconImage;
    Ref<SkeletonGraphic> _itemEffect;
    bool _isCanClick = false;
    float _destroyTime = 60;
    float _lastInterval = 0;
    int _fragmentId = 0;
    int _level = 0;
};

}  // namespace velvaro
