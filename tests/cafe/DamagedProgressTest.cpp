// The cafe's own stored values, damaged on the disk after they have reached the server: each reads as the server's
// copy, and the copy stays intact for a new device.
#include <SQLiteCpp/SQLiteCpp.h>

#include "cafe/offline/OfflineEarnings.h"
#include "cafe/sound/AudioManager.h"
#include "cafe/tables/TableManager.h"
#include "data/storage/SavedPrefsEx.h"
#include "platform/StoredSettings.h"
#include "screens/survey/SurvayButton.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

namespace fs = std::filesystem;

int Bills() {
    return StoredSettings::GetInt(TableManager::PREFS_KEY_BILL_SERIAL);
}

// Writes past the game's own settings layer, so it belongs between Quit and Relaunch. The database
// is opened without the flag that creates one, so a missing file throws instead of leaving an
// empty database behind.
void Write(const fs::path& folder, const std::string& key, int value) {
    SQLite::Database database((folder / "settings.db").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement write(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    write.bind(1, key);
    write.bind(2, value);
    write.exec();
}

TEST(DamagedProgress, ReadsAsTheServersCopyAndLeavesItIntact) {
    // Each value lies outside what its key can hold, such as a negative serial or a music flag of
    // 7.
    const std::pair<std::string_view, int> damages[] = {
        {TableManager::PREFS_KEY_BILL_SERIAL, -7},
        {OfflineEarnings::PREFS_KEY_LAST_EARN_SECONDS, -7},
        {OfflineEarnings::PREFS_KEY_LAST_TIME_STAMP, -7},
        {AudioManager::PREFS_KEY_MUSIC, 7},
        {AudioManager::PREFS_KEY_SOUND, -7},
        {SurvayButton::PREFS_KEY_SURVAY_STATUS, 9},
    };
    // A waiter and a cashier keep the bills coming without taps, so the serial moves on by itself.
    Player player{Saves::AfterTutorial().WithStaff({JobType::Waiter, JobType::Cashier}).WithInt("Velvaro_BillSkip", 1)};
    player.Until([] { return Bills() >= 2; });
    player.Pause().Away(600).Resume().Frames(1);
    AudioManager::SetMusicFlag(0);
    AudioManager::SetSoundFlag(0);
    SavedPrefsEx::SetInt(SurvayButton::PREFS_KEY_SURVAY_STATUS, 1);
    // Gives the values time to reach the server. Without that copy the damaged ones could not be
    // replaced after the relaunch.
    player.Wait(31);
    // Noted before quitting, as the measure for both relaunches.
    const int bills = Bills(), awaySeconds = OfflineEarnings::Instance()->OfflineSeconds();
    player.Quit();
    for (const auto& [key, damage] : damages) Write(player.folder.Path(), std::string(key), damage);

    // The time away since the upload counts too.
    const auto expectPlayed = [&] {
        EXPECT_NEAR(OfflineEarnings::Instance()->OfflineSeconds(), awaySeconds, 300);
        EXPECT_EQ(AudioManager::MusicFlag(), 0);
        EXPECT_EQ(AudioManager::SoundFlag(), 0);
        EXPECT_EQ(StoredSettings::GetInt(SurvayButton::PREFS_KEY_SURVAY_STATUS), 1);
    };
    player.Relaunch();
    expectPlayed();
    // The next bill follows the last one.
    player.Until([] { return Bills() != -7; });
    // If the last bill was 2, the next is 3. Counting on from the damaged -7 would give -6.
    EXPECT_EQ(Bills(), bills + 1);
    for (const auto& [key, damage] : damages) {
        EXPECT_TRUE(player.log.Has(fmt::format(R"(The stored "{}" is read as the server's copy)", key))) << key;
        EXPECT_TRUE(player.log.Has(fmt::format(R"(The stored "{}" is damaged)", key))) << key;
    }
    // A second upload, now after the damage. Had a damaged value been sent along, the fresh
    // install below would receive it.
    player.Wait(31).Quit();

    // SQLite may keep recent writes in the -wal file, so all three go together and the relaunch
    // starts with no local settings, like a new device.
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(player.folder.Path() / fmt::format("settings.db{}", part));
    player.Relaunch();
    expectPlayed();
    // More bills may have been written during the last wait, so only a lower bound is certain.
    EXPECT_GT(Bills(), bills);
}

}  // namespace
}  // namespace velvaro
