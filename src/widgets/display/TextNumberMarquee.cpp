/*
 * Interpolates a number over time and writes it each frame. Being enabled is what keeps a roll
 * going: SetNumber switches the component on, and OnFrame switches it off once the duration has
 * passed. A new call simply restarts the roll with its own values.
 */
#include "widgets/display/TextNumberMarquee.h"

#include "data/common/UtilsClass.h"
#include "engine/core/Clock.h"

namespace velvaro {

VELVARO_COMPONENT(TextNumberMarquee);
void TextNumberMarquee::Describe(ComponentSchema& s) {
    s.Field("text", &TextNumberMarquee::_text).Field("UseFormat", &TextNumberMarquee::UseFormat);
}

void TextNumberMarquee::SetNumber(int startNum, int endNum, float duration) {
    SetEnabled(duration != 0);
    if (duration == 0) return Write(endNum);
    _startNumber = startNum;
    _endNumber = endNum;
    _duration = duration;
    _elapsed = 0;
}

std::string TextNumberMarquee::NumberToString(int number) const {
    return UseFormat ? UtilsClass::FormatNumber(number) : std::to_string(number);
}

void TextNumberMarquee::OnFrame() {
    // Before any SetNumber the duration of -1 ends up here in the first frame, and kNoNumber
    // leaves the template's text untouched.
    if (_elapsed >= _duration) {
        SetEnabled(false);
        if (_endNumber != kNoNumber) Write(_endNumber);
        return;
    }
    _elapsed += Clock::DeltaTime();
    // Clamping keeps a long last frame from overshooting the end. From 10 to 20, halfway through,
    // it writes 15.
    Write(RoundToInt(std::lerp(_startNumber, _endNumber, Clamp01(_elapsed / _duration))));
}

}  // namespace velvaro
