// Progress comes back from a relaunch as it was left, on the shipped tables and with the whole cafe running.
#include "data/merge/MergeStore.h"
#include "platform/StoredSettings.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

std::map<std::string, std::string> Settings() {
    std::map<std::string, std::string> settings;
    for (const std::string& key : StoredSettings::Keys()) settings[key] = StoredSettings::Show(key);
    // The clock moves these, and the uploads those.
    for (const char* moving : {"Velvaro_LastTimeStamp", "Velvaro_LastEarnSeconds", "KEY_BUFFER", "KEY_FAIL_BUFFER"})
        settings.erase(moving);
    return settings;
}

Save WellPlayed() {
    return Saves::FullCafe().WithCoins(12'345).With([](DataModal& data) {
        Cat& cat = *data.CatData().Cats().front();
        data.ClothesData().Collect("he_1", 25);
        data.ClothesData().TryLevelUpgrade("he_1");
        cat.Equip(ClothesType::Head, data.ClothesData().CollectionProgress().at("he_1"));
        data.CatData().GachaNewCat(cat, "Cat");
        data.GachaData().GachaCost("Clothing", 0);
        data.StoryData().UnlockSection(data.StoryData().TriggerableStories().front()->SectionID);
        MergeStore::AddMaterailSet(3);
        MergeStore::AddFragment(2, 3);
        data.GuideMissionData().SaveHistory(true);
    });
}

TEST(Relaunch, BringsAFreshAndAWellPlayedCafeBackAsTheyWereLeft) {
    for (const auto& [name, save] : {std::pair{"fresh", Saves::AfterTutorial()}, {"well played", WellPlayed()}}) {
        SCOPED_TRACE(name);
        Player player{save};
        player.Wait(60);
        auto before = Settings();
        player.Relaunch();
        auto after = Settings();
        // The street may already have sent a new guest.
        EXPECT_THAT(after["UNIQUE_CUSTOMER_KEY"], testing::StartsWith(before["UNIQUE_CUSTOMER_KEY"]));
        EXPECT_EQ(after.size(), before.size()) << "a key was added or lost";
        for (const auto& [key, value] : before) {
            if (key != "UNIQUE_CUSTOMER_KEY") EXPECT_EQ(after[key], value) << key;
        }
    }
}

}  // namespace
}  // namespace velvaro
