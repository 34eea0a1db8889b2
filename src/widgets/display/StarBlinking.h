// Makes its node twinkle, at a pace and in a phase of its own.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class StarBlinking : public Component {
public:
    static void Describe(ComponentSchema& s);

private:
    void OnStart() override;
    void OnFrame() override;

    float _minScale = .28f;
    float _maxScale = 1;
    float _speed = 1;
    float _seed = 0;
};

}  // namespace velvaro
