/*
 * Checks what becomes of saved values between the device's own storage and the server. A change is
 * stored and noted as JSON in KEY_BUFFER; once logged in, a periodic upload moves the notes into a
 * numbered batch in KEY_FAIL_BUFFER, where they stay until that number is acknowledged or a newer
 * change of the same key replaces them. A login reply carries values the other way, onto a new
 * device or over damaged ones. Some tests hand in the login reply and the acknowledgement
 * themselves with Login and Acknowledge, while those with LaunchWithServer and PlayWithServer
 * exchange records with a server whose database lies in the test's folder.
 */
#include "data/storage/SavedPrefsEx.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "net/DebugCode.h"
#include "support/data/ServerTest.h"

namespace velvaro {
namespace {

class Upload : public ServerTest {
protected:
    // Stands in for the server's answer to one batch. The serial is the batch's number as text,
    // the same as its key in KEY_FAIL_BUFFER.
    static void Acknowledge(bool success, const std::string& serial) {
        SocketManager::Instance()->OnSaveProgress.Raise(success, serial);
    }
};

TEST_F(Upload, RecordsTheLatestValueOfEachKeyAndKind) {
    // Written before the launch, so it can be read back later but is not noted for upload: the
    // buffer below has no "1early".
    SavedPrefsEx::SetInt("early", 1);
    Launch();
    SavedPrefsEx::SetInt("a", 1);
    SavedPrefsEx::SetString("a", "貓 \"x\"\n");
    SavedPrefsEx::SetFloat("f", .1f);
    SavedPrefsEx::SetInt("a", -2);
    // The digit before a key is its kind: 0 for a float, 1 for an int, 2 for a string. So "a" has
    // two entries, and the second SetInt puts -2 where 1 stood instead of adding an entry at the
    // end.
    EXPECT_EQ(StoredText("KEY_BUFFER"), R"({"1a":"-2","2a":"貓 \"x\"\n","0f":"0.1"})");
    EXPECT_EQ(SavedPrefsEx::GetInt("a"), -2);
    EXPECT_EQ(SavedPrefsEx::GetInt("early"), 1);
}

TEST_F(Upload, KeepsEachKeyInItsNewestBatchUntilThatIsAcknowledged) {
    Launch();
    Login(true);
    Seconds(31);
    SavedPrefsEx::SetInt("a", 1);
    SavedPrefsEx::SetInt("b", 1);
    // The changes were made at 31 seconds. At 59 there is no batch yet, and by 61 they have left
    // KEY_BUFFER for batch 1.
    Seconds(28);
    EXPECT_FALSE(StoredSettings::HasKey("KEY_FAIL_BUFFER"));
    Seconds(2);
    EXPECT_FALSE(StoredSettings::HasKey("KEY_BUFFER"));

    // The new value goes into batch 2 and "1a" is taken out of batch 1. Otherwise sending batch 1
    // again could put the old 1 over the 2.
    SavedPrefsEx::SetInt("a", 2);
    Seconds(30);
    // Neither answer removes a batch: the first reports a failure, the second names a number that
    // was not sent.
    Acknowledge(false, "1");
    Acknowledge(true, "9");
    EXPECT_EQ(StoredText("KEY_FAIL_BUFFER"), R"({"1":{"1b":"1"},"2":{"1a":"2"}})");

    // "1b" moves on to batch 3, which leaves batch 1 empty, and an empty batch is dropped. With
    // batch 2 acknowledged, only batch 3 remains.
    SavedPrefsEx::SetInt("b", 3);
    Seconds(30);
    Acknowledge(true, "2");
    EXPECT_EQ(StoredText("KEY_FAIL_BUFFER"), R"({"3":{"1b":"3"}})");
}

TEST_F(Upload, SendsWhatTheLastRunLeftWithTheNewestValuesWinning) {
    // Batches are ranked by number, not as text, where "10" would come before "9". So "1a" is 10,
    // and "1b" is 11 because KEY_BUFFER is newer than both batches. All of it goes out as one
    // batch, and the numbering starts again at 1.
    StoredSettings::SetString("KEY_FAIL_BUFFER", R"({"10":{"1a":"10"},"9":{"1a":"9","1b":"9"}})");
    StoredSettings::SetString("KEY_BUFFER", R"({"1b":"11"})");
    Launch();
    Login(true);
    Seconds(31);
    EXPECT_EQ(StoredText("KEY_FAIL_BUFFER"), R"({"1":{"1a":"10","1b":"11"}})");
}

TEST_F(Upload, SalvagesDamagedBuffersAndNeverUploadsTheirCopies) {
    // The batch named "x" and the value 2, which is not text, are left out, while "1a" is kept.
    // The other buffer breaks off inside a string: its complete entry "1c" is kept and "1d" is
    // lost.
    StoredSettings::SetString("KEY_FAIL_BUFFER", R"({"x":{},"1":{"1a":"1","1b":2}})");
    StoredSettings::SetString("KEY_BUFFER", R"({"1c":"3","1d":"4)");
    Launch();
    SavedPrefsEx::SetInt("e", 5);
    EXPECT_EQ(StoredText("KEY_BUFFER"), R"({"1a":"1","1c":"3","1e":"5"})");
    // The copy holds the damaged text unchanged, including the part that could not be salvaged.
    EXPECT_EQ(StoredText("KEY_BUFFER_DAMAGED"), R"({"1c":"3","1d":"4)");
    EXPECT_TRUE(log.Has("KEY_BUFFER_DAMAGED") && log.Has("KEY_FAIL_BUFFER_DAMAGED"));
}

TEST_F(Upload, RestoresProgressOnANewDeviceOnce) {
    Launch();
    Login(true, {{{"0f", "1.5"},
                  {"1i", "12"},
                  {"2s", "貓"},
                  {"serial", "4"},
                  {"1bad", "x"},
                  {"0worse", "y"},
                  {"what", "z"},
                  {"1\x1b[2Jugly", machineId + "\r"}}});
    // The second reply must not replace 12 with 13, nor raise the loaded event again.
    Login(true, {{{"1i", "13"}}});
    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(StoredSettings::Keys(), testing::IsSupersetOf({"f", "i", "s"}));
    EXPECT_EQ(std::tuple(SavedPrefsEx::GetFloat("f"), SavedPrefsEx::GetInt("i"), SavedPrefsEx::GetString("s")),
              std::tuple(1.5f, 12, "貓"));
    // Values that came from the server are not noted for upload, so nothing is sent straight back.
    EXPECT_FALSE(StoredSettings::HasKey("bad") || StoredSettings::HasKey("KEY_BUFFER"));
    EXPECT_TRUE(log.Has("bad is not a valid int.x"));
    EXPECT_TRUE(log.Has("worse is not a valid float.y"));
    EXPECT_TRUE(log.Has("what is not a valid key, value: z"));
    EXPECT_TRUE(log.Has(R"(\x1b[2Jugly is not a valid int.***\r)")) << "the server's text is escaped, its id masked";
    for (const std::string& raw : {std::string("\x1b"), std::string("\r"), machineId}) {
        EXPECT_THAT(log.Lines(Log::Level::Error), testing::Each(testing::Not(testing::HasSubstr(raw))));
    }
}

TEST_F(Upload, AReplyFullOfEntriesThatAreNotTakenCostsTheLogAFewLines) {
    Launch();
    SocketManager::Progress progress;
    for (int entry = 0; entry < 10'000; ++entry) progress[fmt::format("1bad{}", entry)] = "x";
    Login(true, progress);
    EXPECT_TRUE(log.Has("is not a valid int.x"));
    EXPECT_TRUE(log.Has("9980 more entries of the server's progress are not taken"));
    // Twenty entries get a line each and one line counts the others: 10000 - 20 = 9980, which
    // makes 21 lines.
    EXPECT_EQ(log.Lines(Log::Level::Error).size(), 21u);
}

TEST_F(Upload, NeverTakesWhatBelongsToTheDeviceFromTheServer) {
    LaunchWithServer();
    GiveCoins(12);
    PlayWithServer(31);
    const std::string rid = StoredText("SocketData_RID");
    // The keys carry their kind digit, as in the server's table; substr(1) below takes it off to
    // get the name in the device's storage.
    const std::map<std::string, std::string> theirs{{"1SocketData_RID", "99"},
                                                    {"2SocketData_UUID", "theirs"},
                                                    {"2Fingerprintjs_DeviceId", "theirs"},
                                                    {"2KEY_BUFFER", R"({"1Velvaro_Money":"theirs"})"},
                                                    {"2KEY_FAIL_BUFFER", R"({"1":{"1Velvaro_Money":"theirs"}})"},
                                                    {"2AD_WatchMoneyTs", "9999999999"},
                                                    {"2AD_WatchGachaTs", "9999999999"}};
    {
        // Written straight into the server's table. The block ends the connection before the next
        // launch reads the record.
        SQLite::Database records((folder.Path() / "server/records.db").string(), SQLite::OPEN_READWRITE);
        for (const auto& [key, value] : theirs) {
            SQLite::Statement insert(records, "INSERT OR REPLACE INTO progress VALUES (?, ?, ?)");
            insert.bind(1, std::stoi(rid));
            insert.bind(2, key);
            insert.bind(3, value);
            insert.exec();
        }
    }

    // As a reinstalled game, which takes the whole record.
    StoredSettings::DeleteAll();
    LaunchWithServer();
    // The coins do arrive, so the entries are refused one by one and not the record as a whole.
    EXPECT_EQ(Coins(), 12);
    EXPECT_EQ(StoredText("SocketData_RID"), rid);
    EXPECT_EQ(StoredText("SocketData_UUID"), machineId);
    for (const auto& [key, value] : theirs) {
        EXPECT_THAT(StoredText(key.substr(1)), testing::Not(testing::HasSubstr(value))) << key;
        EXPECT_TRUE(log.Has(key.substr(1) + " belongs to this device")) << key;
    }
}

// But for a value that it reads as damaged: the server's copy is better than none.
TEST_F(Upload, LeavesTheProgressOfAKnownDeviceAlone) {
    // With a record id the device counts as known, so its sound values win over the reply. Without
    // one, as in the test of a new device, the reply is taken.
    SocketManager::SetRID(7);
    StoredSettings::SetString("text", "貓");
    // Not a number, so reading it as an int finds it damaged. The server's 12 takes its place and
    // "3k" is kept under broken_DAMAGED.
    StoredSettings::SetString("broken", "3k");
    StoredSettings::SetInt("kept", 4);
    Launch();
    Login(true, {{{"1i", "12"}, {"1text", "5"}, {"1broken", "12"}, {"1kept", "9"}}});
    EXPECT_FALSE(StoredSettings::HasKey("i"));
    EXPECT_EQ(std::tuple(SavedPrefsEx::GetString("text"), SavedPrefsEx::GetInt("kept")), std::tuple("貓", 4));
    EXPECT_EQ(SavedPrefsEx::GetInt("broken"), 12);
    EXPECT_EQ(StoredText("broken_DAMAGED"), "3k");
    EXPECT_TRUE(log.Has(R"(The stored "broken" is damaged)"));
    EXPECT_EQ(loaded, 1);
}

TEST_F(Upload, HoldsChangesBackAfterAFailedLoginAndIgnoresASecondCopy) {
    Launch();
    // A failed login still finishes loading, but no batch is made: after 31 seconds the change is
    // still in KEY_BUFFER.
    Login(false);
    SavedPrefsEx::SetInt("a", 1);
    const Ref<SavedPrefsEx> second = &Scene().AddChild("Second").Add<SavedPrefsEx>();
    Seconds(31);
    EXPECT_FALSE(second);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(StoredText("KEY_BUFFER"), R"({"1a":"1"})");
}

TEST_F(Upload, BringsTheProgressBackFromTheServerToAnEmptyDevice) {
    LaunchWithServer();
    GiveCoins(1200);
    const std::string cat = Data().CatData().GetNewCat("Cat").GetSaveString();
    Data().StoryData().UnlockSection("s1");
    PlayWithServer(31);
    // Every batch has been acknowledged, so what comes back after the wipe can only be the
    // server's copy.
    EXPECT_EQ(StoredText("KEY_FAIL_BUFFER"), "{}");

    StoredSettings::DeleteAll();
    LaunchWithServer();
    EXPECT_EQ(Coins(), 1200);
    EXPECT_EQ(Data().CatData().Cats().at(0)->GetSaveString(), cat);
    EXPECT_TRUE(Data().StoryData().IsShowReadItTip("c1"));
}

TEST_F(Upload, ADamagedBalanceCostsTheServersCopyNothingAndTakesItBack) {
    LaunchWithServer();
    GiveCoins(3000);
    PlayWithServer(31);

    // Without the server the damage reads as no coins, in every launch until the server answers, and nothing that
    // stands in for it waits for upload.
    for (const char* damage : {"3k", "-7"}) {
        SCOPED_TRACE(damage);
        StoredSettings::SetString("Velvaro_Money", damage);
        // Coins earned offline add up over the two launches, 5 and then 10, but are kept out of
        // KEY_BUFFER. If they were sent, they would replace the server's 3000.
        for (int offline = 0; offline < 2; ++offline) {
            Relaunch();
            Launch();
            Login(false);
            GiveCoins(5);
            EXPECT_EQ(Coins(), 5 * (offline + 1));
            EXPECT_THAT(StoredText("KEY_BUFFER"), testing::Not(testing::HasSubstr("Velvaro_Money")));
        }
        EXPECT_TRUE(log.Has(R"(The stored "Velvaro_Money" is damaged)"));

        LaunchWithServer();
        EXPECT_EQ(Coins(), 3000);
        EXPECT_EQ(StoredText("Velvaro_Money_DAMAGED"), damage);
        EXPECT_TRUE(log.Has(R"(The stored "Velvaro_Money" is read as the server's copy: 3000)"));
        // One coin up and one down, each uploaded, brings the balance back to the 3000 that the
        // next round and the last check expect.
        GiveCoins(1);
        PlayWithServer(31);
        GiveCoins(-1);
        PlayWithServer(31);
    }

    StoredSettings::DeleteAll();
    LaunchWithServer();
    EXPECT_EQ(Coins(), 3000);
}

// A change that a run without the server left for upload is newer than the server's copy, and is what the server
// holds once it has been sent: the device takes it too.
TEST_F(Upload, ADamagedValueThatStillWaitsForUploadReadsAsThatChange) {
    LaunchWithServer();
    SavedPrefsEx::SetInt("StarRating_Index", 1);
    PlayWithServer(31);
    LaunchOffline();
    SavedPrefsEx::SetInt("StarRating_Index", 2);
    // Goes past SavedPrefsEx, so only the stored value is damaged and the 2 still waits in
    // KEY_BUFFER.
    StoredSettings::SetInt("StarRating_Index", -7);

    LaunchWithServer();
    EXPECT_EQ(Data().StarRatingData().Index(), 2);
    EXPECT_TRUE(log.Has(R"(The stored "StarRating_Index" is damaged)"));
    PlayWithServer(31);

    // After the wipe the 2 can only come from the server, which shows that the upload replaced its
    // 1.
    StoredSettings::DeleteAll();
    LaunchWithServer();
    EXPECT_EQ(Data().StarRatingData().Index(), 2);
}

// Where the server has no copy, what the game made of the damage is the progress from then on.
TEST_F(Upload, ADamagedValueThatTheServerLacksIsSentOnceALoginReplyIsRead) {
    SocketManager::SetRID(7);
    StoredSettings::SetInt("Velvaro_Money", -7);
    for (int offline = 0; offline < 2; ++offline) {
        Relaunch();
        Launch();
        Login(false);
        GiveCoins(80);
    }
    EXPECT_THAT(StoredText("KEY_BUFFER"), testing::Not(testing::HasSubstr("Velvaro_Money")));
    Relaunch();
    Launch();
    // The reply has an entry, but none for the money. That settles that the server lacks it, so
    // the 160 from two offline runs of 80 is noted for upload at once.
    Login(true, SocketManager::Progress{{"1Velvaro_BillSerial", "4"}});
    EXPECT_THAT(StoredText("KEY_BUFFER"), testing::HasSubstr(R"("1Velvaro_Money":"160")"));
    EXPECT_EQ(Coins(), 160);
    GiveCoins(1);
    EXPECT_THAT(StoredText("KEY_BUFFER"), testing::HasSubstr(R"("1Velvaro_Money":"161")"));
    EXPECT_FALSE(StoredSettings::HasKey(StoredSettings::KEY_HELD_BACK));
    EXPECT_TRUE(log.Has(R"(The stored "Velvaro_Money" is damaged)"));
}

TEST_F(Upload, ADamagedRecordIdStaysOnTheDevice) {
    StoredSettings::SetString(SocketManager::PREFS_KEY_RID, "7x");
    Launch();
    SocketManager::SetRID(7);
    Login(true, SocketManager::Progress{});
    SavedPrefsEx::SetInt("a", 1);
    // Unlike the balance above, a damaged record id is not noted for upload when the reply lacks
    // it: only the ordinary change is there.
    EXPECT_EQ(StoredText("KEY_BUFFER"), R"({"1a":"1"})");
    EXPECT_TRUE(log.Has(R"(The stored "SocketData_RID" is damaged)"));
}

TEST_F(Upload, ADeletedRecordGetsNothingOfTheWipedRunBack) {
    LaunchWithServer();
    GiveCoins(1200);
    PlayWithServer(31);
    // These coins are not uploaded yet when the account is deleted, so they are what could still
    // be sent afterwards.
    GiveCoins(34);
    Scene().AddChild("Delete").Add<DebugCode>().OnDeleteAccountClicked();
    PlayWithServer(1);
    ASSERT_TRUE(StoredSettings::Keys().empty());
    // Should the line come back before the quit takes hold, what the record held before is not in memory to send.
    SocketManager::Instance()->StartConnect();
    PlayWithServer(31);

    StoredSettings::DeleteAll();
    LaunchWithServer();
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace velvaro
