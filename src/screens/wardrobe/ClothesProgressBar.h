// An item's level, and its fragments against those that the next level needs.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

struct AccessoryBase;
class Image;
class ProgressBar;
class Text;

class ClothesProgressBar : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetProgress(const AccessoryBase& item);

private:
    Ref<ProgressBar> _progressBar;
    Ref<Image> _barFg;
    Ref<Image> _barBG;
    Ref<Text> _progress;
    Ref<Text> _level;
    Ref<Node> _arrowup;
};

}  // namespace velvaro
