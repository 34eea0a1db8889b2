// The energy that generating an item costs. Only the moment at which it is full is kept; the count follows from it.
#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Text.h"

namespace velvaro {

class MergeGameEnergy : public Component {
public:
    static constexpr int MAX_ENERGY = 30;
    static constexpr std::chrono::seconds REFILL_SECONDS{30};

    static void Describe(ComponentSchema& s);
    // Never later than the refill of an empty board from now.
    static UtcTime GetFullTime();

    bool Consume();

private:
    void OnStart() override;
    void OnFrame() override;
    void ConsumeBtn_Clicked() { Consume(); }
    void FillBtn_Clicked() { Save(_fullTime - REFILL_SECONDS); }
    // The time since it was, or would have been, empty.
    std::chrono::milliseconds Accrued() const { return Clock::UtcNow() - (_fullTime - MAX_ENERGY * REFILL_SECONDS); }
    // Empty now at the most.
    static UtcTime Latest() { return Clock::UtcNow() + MAX_ENERGY * REFILL_SECONDS; }
    static void Store(UtcTime fullTime);
    void Save(UtcTime fullTime);

    Ref<Text> _energy;
    Ref<Text> _countdown;
    // The clock beside the countdown.
    Ref<Node> _refilling;
    UtcTime _fullTime{};
};

}  // namespace velvaro
