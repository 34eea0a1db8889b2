// The one weighted pick, for skills and divination draws.
#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Random.h"

namespace velvaro {

template <class T>
concept IRoulette = requires(const T& entry) {
    { entry.GetProbability() } -> std::convertible_to<float>;
};

namespace RouletteUtil {

// The weights are meant to add up to 1; what they leave goes to the last entry. Null when there are no entries.
template <IRoulette T>
const T* Roulette(const std::vector<T>& entries) {
    if (entries.empty()) return nullptr;
    const double draw = Random::Fraction();
    double sum = 0;
    for (const T& entry : entries) {
        sum += entry.GetProbability();
        if (draw < sum) return &entry;
    }
    return &entries.back();
}

}  // namespace RouletteUtil
}  // namespace velvaro
