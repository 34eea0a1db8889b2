// One of the cafe's three totals against its threshold: red while short of it, green once it is met.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Text;

class RatingStage final : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetEvaluate(int cur, int max);

private:
    Ref<Text> _evaluateTextMesh;
};

}  // namespace velvaro
