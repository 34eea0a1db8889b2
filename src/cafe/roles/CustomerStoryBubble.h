// Makes the dots of the story bubble hop, one after another.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class CustomerStoryBubble final : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<Node>> _points;
    float _interval = .2f;
    float _amplitude = .5f;
    float _frequency = 4;
    std::vector<float> _initialY;
};

}  // namespace velvaro
