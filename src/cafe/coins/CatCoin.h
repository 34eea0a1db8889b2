// The spinning coin that flies to the money counter, and the counter's pulse when one arrives.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace velvaro {

class CatCoin : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<const Sprite*> _coins;
    // Seconds for each picture.
    float _frameRate = .08f;
    Ref<Image> _image;
    float _timer = 0;
    int _currentFrame = 0;
};

class CatCoinEffect : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Does nothing while the node is still growing from the last one.
    void PlayEffect();

private:
    float _enlargedScale = 1.2f;
    float _effectDuration = .1f;
    Tween _currentTween;
};

}  // namespace velvaro
