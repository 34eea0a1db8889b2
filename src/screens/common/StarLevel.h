// A row of stars that shows a count.
#pragma once

#include "engine/ui/Image.h"

namespace velvaro {

class StarLevel : public Component {
public:
    static void Describe(ComponentSchema& s);

    // How many stars are shown.
    int Max() const { return _max; }
    void SetMax(int max);
    // How many of them are lit; set it after Max.
    int Val() const { return _val; }
    void SetVal(int val);
    // Lights so many stars after Val, one by one. Val stays as it is.
    void AddStarAnimation(int addNum) { Run(LightStars(_val, _val + addNum)); }

private:
    std::vector<Image*> Stars() const;
    Task<> LightStars(int from, int to);

    Ref<Image> _emptyOriginal;
    const Sprite* _fillSprite = nullptr;
    int _max = 1;
    int _val = 0;
};

}  // namespace velvaro
