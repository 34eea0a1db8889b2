// The one source of chance. With a seed a run repeats exactly.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace velvaro::Random {

// Without a seed every run differs.
void Seed(uint64_t seed);
// Makes the next draw fall at this fraction (0 to below 1) of its range; several are used in order.
void Rig(double fraction);

// From start up to but not including end; start when the range is empty.
int Range(int start, int end);
// From start to end, both included.
float Range(float start, float end);
// From 0 up to but not including 1.
double Fraction();
// True in the given number of cases out of a hundred.
inline bool Percent(int percent) {
    return Range(0, 100) >= 100 - percent;
}

// The items must not be empty.
auto& Pick(auto& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
}

void Shuffle(auto& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace velvaro::Random
