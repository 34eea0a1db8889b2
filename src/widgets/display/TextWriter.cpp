/*
 * Shows a growing prefix of a text, one character per time step, until it is complete. AddWriter
 * replaces whatever is being typed.
 */
#include "widgets/display/TextWriter.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"

namespace velvaro {

VELVARO_COMPONENT(TextWriter);

void TextWriter::AddWriter(Text& text, std::string_view textToWrite, float timePerChar) {
    _text = &text;
    // Split into code points so that a prefix never cuts a multi-byte character in half.
    _textToWrite = ToCodePoints(textToWrite);
    _timePerChar = timePerChar;
    _charIndex = 0;
}

void TextWriter::OnFrame() {
    if (!_text) return;
    // A long frame types several characters: at .05 each, from a timer of 0, a frame of .12 types
    // three and leaves .03 to wait. Clearing the text at the end stops the loop, even with no time
    // per character.
    for (_timer -= Clock::DeltaTime(); _text && _timer <= 0; _timer += _timePerChar) {
        _text->SetText(ToUtf8(_textToWrite.substr(0, ++_charIndex)));
        if (_charIndex >= _textToWrite.size()) _text = nullptr;
    }
}

}  // namespace velvaro
