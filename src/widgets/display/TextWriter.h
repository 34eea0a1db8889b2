// Types a text out character by character.
#pragma once

#include "engine/ui/Text.h"

namespace velvaro {

class TextWriter : public Component {
public:
    void AddWriter(Text& text, std::string_view textToWrite, float timePerChar);
    // The typing cannot be hurried.
    void Skip() {}

private:
    void OnFrame() override;

    Ref<Text> _text;
    std::u32string _textToWrite;
    size_t _charIndex = 0;
    float _timePerChar = 0;
    float _timer = 0;
};

}  // namespace velvaro
