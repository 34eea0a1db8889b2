/*
 * Checks the analytics log by reading its file back as lines, and the parsing of locale names. The
 * fixture places the log in the test's own folder; the tests raise events through LogEventHelper
 * or Analytics and then compare whole lines or parts of them. Parameter order and the fixed time
 * are part of the expected text, so a reordered parameter fails just as a missing one does.
 */
#include "platform/Analytics.h"

#include <fstream>

#include "data/analytics/LogEventHelper.h"
#include "net/Fingerprintjs.h"
#include "net/SocketManager.h"
#include "platform/DeviceIdentity.h"
#include "platform/Region.h"
#include "support/data/DataTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class AnalyticsFile : public DataTest {
protected:
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // The folder belongs to the base class and is therefore constructed before this path is built
    // from it.
    const std::filesystem::path path = folder.Path() / Analytics::kFileName;
};

TEST_F(AnalyticsFile, HoldsEachEventWithItsParametersInOrder) {
    Data().ProfileData().AddMoney(30, "自動結帳");
    {
        // The camera lives only in this block. The click inside it is logged with the map
        // "Kitchen", while the ad event after it has an empty map, because the source goes with
        // its owner.
        const Object camera;
        LogEventHelper::SetLocationSource(&camera, [] { return "Kitchen"; });
        LogEventHelper::qm_game_record(GameRecordEvent::clean_click);
    }
    LogEventHelper::qm_ad_record(ADRecordEvent::qm_ad_view);
    LogEventHelper::qm_d0_funnel(D0FunnelEvent::d0_click_設施);
    LogEventHelper::guide_mission_log(7);
    EXPECT_THAT(
        Lines(),
        ElementsAre(
            R"({"event":"money_log","parameters":{"patch":30,"ori_money":0,"patch_name":"自動結帳","action_log_time":1767578400}})",
            R"({"event":"qm_game_record","parameters":{"action_log_name":"clean_click","action_log_time":1767578400,)"
            R"("map":"Kitchen","user_cat_money":30}})",
            HasSubstr(R"("qm_ad_view","action_log_time":1767578400,"map":"")"),
            R"({"event":"qm_d0_funnel","parameters":{"action_log_name":"d0_click_設施","action_log_time":1767578400}})",
            HasSubstr(R"({"guide_mission_num":"7","action_log_time":1767578400,"user_cat_money":30})")));
}

TEST_F(AnalyticsFile, NamesTheUserAfterALogin) {
    SocketManager::SetRID(42);
    // Kept from an earlier version, which derived it otherwise.
    const std::string kept = SocketManager::NameUUIDFromBytes("an earlier version's id");
    // Stored before the SocketManager is added, so that it finds an id to keep. The log must then
    // show the pseudonym of this id, both as machineID and as the start of attribution.
    StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, kept);
    Scene().AddChild("Socket").Add<SocketManager>();
    Fingerprintjs::AutoInitial();
    LogEventHelper::Init();
    Seconds(1);
    const std::string pseudonym = Pseudonym(kept);
    EXPECT_THAT(Lines(),
                ElementsAre(R"({"user_id":"42"})", R"({"user_property":"machineID","value":")" + pseudonym + "\"}",
                            HasSubstr("Linux"), HasSubstr("country"), HasSubstr("language_of_device"),
                            HasSubstr(std::string(Build::Version())), R"({"attribution_start":")" + pseudonym + "\"}"));
}

TEST_F(AnalyticsFile, LosesItsOldestLinesRatherThanGrow) {
    // The 300 values of 10,000 characters come to about 3 MB. The relaunches at 0, 100 and 200
    // make the limit hold across sessions too, and it is checked after each write.
    for (int i = 0; i < 300; ++i) {
        if (i % 100 == 0) Relaunch();
        Analytics::SetUserProperty(std::to_string(i), std::string(10'000, 'x'));
        ASSERT_LE(file_size(path), Analytics::kMaxBytes);
    }
    // No line numbered 100 to 199 may remain, as its number would start with 1, and the newest,
    // 299, must have survived.
    EXPECT_THAT(Lines(), testing::Each(testing::StartsWith(R"({"user_property":"2)")));
    EXPECT_THAT(Lines().back(), HasSubstr("299"));
}

TEST(Region, IsReadFromTheLocalesName) {
    EXPECT_THAT(Region::FromLocale("zh_TW.UTF-8"), FieldsAre("zh", "TW"));
    // A modifier after "@" is no country, so the region stays empty, and the "C" locale yields
    // neither language nor country.
    EXPECT_THAT(Region::FromLocale("de@euro"), FieldsAre("de", ""));
    EXPECT_THAT(Region::FromLocale("C.UTF-8"), FieldsAre("", ""));
}

}  // namespace
}  // namespace velvaro
