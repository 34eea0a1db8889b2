// An arrow that stretches along a drag and draws its tail after it, again and again while it is enabled.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace velvaro {

class MergeTutorialArrow : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Holds from the next loop.
    void SetTargetSize(Vec2 size) { _targetSize = size; }

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { _sequence.Kill(); }
    void Play();

    Ref<Image> _image;
    Vec2 _minSize{78, 51};
    Vec2 _targetSize{120, 51};
    Tween _sequence;
};

}  // namespace velvaro
