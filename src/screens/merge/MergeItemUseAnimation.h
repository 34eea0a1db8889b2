// The pop of a collected coin or ticket, with its amount. It plays once and removes itself.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class MergeItemUseAnimation : public Component {
public:
    static void Describe(ComponentSchema& s);

    void PlayAnimationAsync(Vec2 worldPosition, int itemNum, int number, std::function<void()> callback);

private:
    void OnDisable() override { _sequence.Complete(); }
    void Finish();

    Ref<Image> _image;
    Ref<Text> _amount;
    Tween _sequence;
    std::function<void()> _callback;
};

}  // namespace velvaro
