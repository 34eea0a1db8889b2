#include "cafe/Audit.h"
#include "cafe/Meddler.h"

namespace velvaro {
namespace {

constexpr double kHour = 3600;

// The pool of guests grows to the day's largest crowd, so the late peak may lie a little above the early one.
void PlayEightHours(Audit& audit, const std::function<void(double seconds)>& play) {
    play(2 * kHour);
    const auto early = audit.TakePeak();
    play(6 * kHour);
    const auto late = audit.TakePeak();
    fmt::print("{} visits; nodes {} then {}; tasks {} then {}\n", audit.Visits(), early.nodes, late.nodes, early.tasks,
               late.tasks);
    EXPECT_LT(late.nodes, early.nodes * 1.2);
    EXPECT_LT(late.tasks, early.tasks * 1.4);
    EXPECT_GT(audit.Visits(), 800);
    audit.Close();
}

TEST(CafeEndurance, RunsEightHoursUntouched) {
    Player player{Saves::FullCafe()};
    Audit audit(player);
    PlayEightHours(audit, [&](double seconds) { player.Wait(seconds); });
}

TEST(CafeEndurance, RunsEightHoursUnderRandomTapsStaffChangesAndSwaps) {
    Player player{Saves::AllFeaturesOpen()};
    Audit audit(player);
    Meddler meddler(player);
    PlayEightHours(audit, [&](double seconds) { meddler.PlayFor(seconds); });
    for (const char* hint : {"Order", "FoodReady", "Checkout", "Clean"}) EXPECT_GT(meddler.skips[hint], 100) << hint;
}

}  // namespace
}  // namespace velvaro
