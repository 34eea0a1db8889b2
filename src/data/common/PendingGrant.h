// Something that the player has earned but gets only when its presentation ends. It is handed over exactly once: when
// HandOver is called, when its holder (an object or a suspended task) is destroyed, or when the game quits.
//
//     PendingGrant coins([amount] { DataModal::Instance().ProfileData().AddMoney(amount, "..."); });
//     co_await ShowCoins(amount);
//     coins.HandOver();
#pragma once

#include <functional>
#include <memory>

namespace velvaro {

class PendingGrant {
public:
    PendingGrant();
    // The step may run while its holder is being destroyed, so it keeps copies of what it needs.
    explicit PendingGrant(std::function<void()> step);
    PendingGrant(PendingGrant&&) noexcept;
    // Hands over what this one still holds.
    PendingGrant& operator=(PendingGrant other) noexcept;
    ~PendingGrant();

    bool IsPending() const;
    void HandOver();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace velvaro
