// Small helpers for numbers and typed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velvaro::UtilsClass {

// 1234567 gives "1,234,567".
std::string FormatNumber(int number);
// From start up to but not including end, which comes first.
int GetRandomInt(int end, int start = 0);
// From start to end, both included.
float GetRandomFloat(float end, float start = 0);
// The count numbers from startNum on, shuffled.
std::vector<int> GetRandomIntList(int startNum, int count);
// Whether the text holds a pictorial symbol, or any character beyond the Basic Multilingual Plane.
bool ContainsSpecialCharactersOrEmoji(std::string_view input);

}  // namespace velvaro::UtilsClass
