// A patient player who takes a new cafe through the first-play tutorial and the guide missions. It looks at the screen
// and at its progress to choose what to do, as a player would, and does it all through the driver's taps, drags and
// typing: no cheat, no debug control and no ad.
#pragma once

#include <functional>

#include "cafe/CafeTypes.h"
#include "data/missions/GuideMissionDetailData.h"
#include "data/tables/JobTables.h"
#include "tools/drive/Driver.h"

namespace velvaro {

class AutoPlay {
public:
    struct Claim {
        int mission;
        // Of the wall clock since the bot began.
        double minute;
    };

    AutoPlay(Driver& driver, std::function<void(const Claim&)> onClaim);

    // From wherever the player stands, claims every mission up to this number, or up to the last one.
    void PlayTo(int lastMission);

private:
    // A mission not claimed in this much play means the bot, or the tables, are stuck.
    static constexpr double kPatienceSeconds = 3 * 3600;
    // Turns in a row that went wrong, after which the bot gives up.
    static constexpr int kMostSlips = 5;

    double Minute() const;
    // Claims the current mission or works on it for a while.
    void Turn();
    // Takes whatever a presentation, a script or a pointing hand asks for. True when it did something.
    bool Settle();
    bool TapIfShown(std::string_view target);
    // Back to the cafe with no screen open.
    void CloseScreens();
    void ClaimMission();
    void TakeRewards();
    // A while of work towards the current mission.
    void Work(const GuideMissionDetailData& mission);
    void FollowGoButton();

    void Serve(double seconds);
    // A bubble over a table or a guest, a dropped fragment or the offline earnings; or a look where one waits.
    bool TapHint();
    bool TapSlacker();
    void LookAt(FocusLocation area);

    bool BuyFacility(const std::string& id);
    // Each spends no more than the budget.
    bool HireFor(JobType type, int budget);
    bool UpgradeJob(int budget);
    bool UpgradeRecipe(int budget);
    // Drags the first of two equal items onto the other.
    bool MergePair();
    void WorkBoard();
    bool Research();
    void DrawClothes();
    // With upgrade, makes or levels up a garment whose fragments are enough; without, puts one on, made first if need
    // be.
    bool DressUp(bool upgrade);
    bool ClaimReviews();
    // Spends the coins that the mission can spare on what the next star level lacks.
    bool Improve();
    int Spare() const;

    Driver& _driver;
    std::function<void(const Claim&)> _onClaim;
    int64_t _start;
    bool _boardFull = false;
};

}  // namespace velvaro
