// A picture with a text beside it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class IconText : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetContent(const Sprite* sprite, std::string text);
    void SetContent(const Sprite* sprite, int number) { SetContent(sprite, std::to_string(number)); }

private:
    Ref<Image> _icon;
    Ref<Text> _text;
};

}  // namespace velvaro
