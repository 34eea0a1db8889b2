/*
 * Formats numbers, draws random ones and checks typed text for symbols.
 */
#include "data/common/UtilsClass.h"

#include <utf8proc.h>

#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace velvaro::UtilsClass {

std::string FormatNumber(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later positions. It stops before
    // the first digit: "-123456" gets a comma at 4 but none at 1, giving "-123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

int GetRandomInt(int end, int start) {
    // Range takes the start first, the reverse of this function's parameters.
    return Random::Range(start, end);
}

float GetRandomFloat(float end, float start) {
    return Random::Range(start, end);
}

std::vector<int> GetRandomIntList(int startNum, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), startNum);
    Random::Shuffle(numbers);
    return numbers;
}

bool ContainsSpecialCharactersOrEmoji(std::string_view input) {
    return std::ranges::any_of(ToCodePoints(input), [](char32_t c) {
        return c > 0xFFFF || utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_SO;
    });
}

}  // namespace velvaro::UtilsClass
