/*
 * Draws every number through Fraction, so that a seed or rigged values govern them all.
 */
#include "engine/core/Random.h"

#include <deque>
#include <random>

#include "engine/core/Run.h"

namespace velvaro::Random {
namespace {

struct Source {
    std::mt19937_64 generator{std::random_device{}()};
    std::deque<double> rigged;
};

}  // namespace

void Seed(uint64_t seed) {
    ForTheRun<Source>().generator.seed(seed);
}

void Rig(double fraction) {
    ForTheRun<Source>().rigged.push_back(fraction);
}

double Fraction() {
    auto& source = ForTheRun<Source>();
    // The top 53 bits fill a double's precision; scaled by 2^-53 they stay below 1.
    if (source.rigged.empty()) return static_cast<double>(source.generator() >> 11) * 0x1p-53;
    // A rigged draw does not advance the generator, so the seeded sequence resumes where it stood.
    const double fraction = source.rigged.front();
    source.rigged.pop_front();
    return fraction;
}

int Range(int start, int end) {
    if (end <= start) return start;
    // The width is computed in double because end - start can overflow int. From 0 to 6, a
    // fraction of 0.5 gives 3.
    return static_cast<int>(start + static_cast<int64_t>(Fraction() * (static_cast<double>(end) - start)));
}

float Range(float start, float end) {
    return static_cast<float>(start + Fraction() * (end - start));
}

}  // namespace velvaro::Random
