#include "data/missions/FeatureTutorials.h"
#include "engine/core/Strings.h"
#include "platform/AdMediation.h"
#include "support/app/Player.h"
#include "tools/drive/AutoPlay.h"

namespace velvaro {
namespace {

// What normal play is expected to log: no listener hears the connection's notices, the waiting area stands only
// once it is bought, a table swapped during a meal ends its countdown, and a new player starts from nothing. The run
// plays minutes in a second, so its uploads are more traffic than the log takes in a second.
constexpr std::array kPrescribedWarnings{"FacilityChangeException=", "UsedFacilityItems沒拿到Component type=",
                                         "Newbie, SavedPrefs.DeleteAll()", "of its traffic out of the log"};

TEST(AutoPlay, APatientPlayerClaimsEveryMissionAtAGoodPaceWithoutAnAd) {
    Player player;
    int ads = 0;
    AdMediation::Instance().OnAdClosed.Connect(&player.GetEngine(), [&] { ++ads; });
    std::vector<AutoPlay::Claim> claims;
    AutoPlay(player, [&](const AutoPlay::Claim& claim) {
        fmt::print("mission {} minute {:.0f}\n", claim.mission, claim.minute);
        claims.push_back(claim);
    }).PlayTo(std::numeric_limits<int>::max());

    const std::vector<GuideMissionDetailData>& missions = player.Data().GuideMissionData().List();
    ASSERT_EQ(claims.size(), missions.size());
    double opened = 0;
    for (size_t i = 0; i < claims.size(); ++i) {
        SCOPED_TRACE(claims[i].mission);
        if (opened < 60) EXPECT_LE(claims[i].minute - opened, 10) << "a mission of the first hour drags on";
        if (FeatureTutorials::IsTutorial(missions[i].PreconditionsActionType()))
            EXPECT_LE(claims[i].minute, 90) << "a feature opens late";
        opened = claims[i].minute;
    }
    EXPECT_GE(claims.back().minute, 4 * 60);
    EXPECT_LE(claims.back().minute, 10 * 60);
    EXPECT_EQ(player.Data().StarRatingData().Index() + 1, Count(player.Data().StarRatingData().List()));
    EXPECT_EQ(ads, 0) << "the bot watched an ad";

    EXPECT_TRUE(player.log.Has("沒有人偵聽 NotifyLoginStatus 這個事件"));
    for (const std::string& line : player.log.Lines(Log::Level::Warning)) {
        EXPECT_TRUE(std::ranges::any_of(kPrescribedWarnings, [&](const char* known) { return Contains(line, known); }))
            << line;
    }
}

}  // namespace
}  // namespace velvaro
