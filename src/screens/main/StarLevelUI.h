// The badge of the cafe's star level.
#pragma once

#include "engine/ui/Image.h"

namespace velvaro {

class StarLevelUI : public Component {
public:
    static void Describe(ComponentSchema& s);

    void UpdateLevel();
    // A level for which there are too few stars changes nothing.
    void SetStar(int level);

private:
    void OnStart() override;

    Ref<Image> _starLevelIcon;
    std::vector<Ref<Image>> _stars;
    const Sprite* _starOn = nullptr;
    const Sprite* _starOff = nullptr;
};

}  // namespace velvaro
