// Plays like a monkey: random taps, drags, keys, typing, pauses, clock jumps and relaunches, through the same input
// as a player's and with frames drawn between them, and then checks that a player could still find the way back to
// the main screen.
#pragma once

#include <random>

#include "tools/drive/Driver.h"

namespace velvaro {

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : _driver(driver), _random(seed) {}

    // Throws when it ends where no player could get back from.
    void Play(int actions);
    // Back keys and taps, as a player would try them, until the main screen's buttons are within reach.
    void FindTheWayBack();

private:
    void StepBack();
    void HelpServe(int second);
    bool TapIfReachable(std::string_view target);
    [[noreturn]] void Fail(std::string_view what);
    void Act();
    void TapSomething();
    void Type();
    double Uniform(double from, double to) { return std::uniform_real_distribution(from, to)(_random); }
    bool Chance(double probability) { return Uniform(0, 1) < probability; }
    template <class Container>
    auto& Pick(Container& items) {
        return items[std::uniform_int_distribution<size_t>(0, std::size(items) - 1)(_random)];
    }
    Vec2 AnyPoint();

    Driver& _driver;
    std::mt19937_64 _random;
};

}  // namespace velvaro
