// A number that rolls from one value to another.
#pragma once

#include "engine/ui/Text.h"

namespace velvaro {

class TextNumberMarquee : public Component {
public:
    static void Describe(ComponentSchema& s);

    // A duration of zero shows the end at once.
    void SetNumber(int startNum, int endNum, float duration = 2);
    std::string NumberToString(int number) const;

    // With thousands separators.
    bool UseFormat = false;

private:
    static constexpr int kNoNumber = -1;

    void OnFrame() override;
    void Write(int number) { _text->SetText(NumberToString(number)); }

    Ref<Text> _text;
    int _startNumber = 0;
    int _endNumber = kNoNumber;
    float _duration = -1;
    float _elapsed = 0;
};

}  // namespace velvaro
