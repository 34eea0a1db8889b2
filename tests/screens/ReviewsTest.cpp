/*
 * Checks customer reviews from their stored text to the screen that lists them and the mission
 * they pay. The tests share three stored settings: the list of reviews, the count of five-star
 * ones and the id of the current review mission. They seed these through a save or fill them by
 * playing, then open the review screen, claim, and relaunch to see what was kept. Damaged or
 * unknown values are expected to be logged and replaced without stopping the screen.
 */
#include <httplib.h>
#include <fstream>
#include <thread>

#include "engine/ui/Image.h"
#include "platform/StoredSettings.h"
#include "screens/rating/CustomerReviewItem.h"
#include "screens/rating/CustomerReviewLayer.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using namespace std::chrono_literals;

// Expected while a review mission waits to be claimed, not for a new review as such: with fewer
// than three reviews stored there is no dot.
constexpr const char* kDot = "ReviewButton/RedDot";

// The review screen must be open, since the result of Find is used unchecked. The pointers refer
// to lines of that open screen.
std::vector<CustomerReviewItem*> Lines(Player& player) {
    return player.Find("CustomerReviewLayer")->GetAllInChildren<CustomerReviewItem>();
}

TEST(Reviews, TheStoredListIsReadWholeOrNotAtAll) {
    const LocalTime newYear = std::chrono::local_days(2025y / 1 / 1);
    // Dates are stored as whole seconds from BaseDate, cut toward zero. 366 days of 86,400 seconds
    // give 31622400 and the 999 ms are lost; 1.5 seconds before the base gives -1, not -2.
    const std::string stored =
        CustomerReview::GetSaveString({{"X", newYear + 999ms}, {"Y", CustomerReview::BaseDate - 1500ms}});
    EXPECT_EQ(stored, "X,31622400;Y,-1");
    const auto read = CustomerReview::LoadFromString(stored);
    ASSERT_EQ(Count(read), 2);
    EXPECT_EQ(read[0].CommentId, "X");
    EXPECT_EQ(read[0].Date, newYear);
    // One bad entry spoils the whole list: in "X,1;Y,soon" the sound X is dropped too. The last
    // case is the largest 64-bit integer, which reads as a number but is no usable date.
    for (const char* damaged : {"", "X", "X,1;", "X,1;Y,soon", "X,9223372036854775807"})
        EXPECT_TRUE(CustomerReview::LoadFromString(damaged).empty()) << damaged;
}

TEST(Reviews, ThoseLeftInTheCafeFillTheListAndPayTheirMission) {
    Player player{Saves::FullCafe()};
    player.Tap("ReviewButton");
    EXPECT_TRUE(player.Sees("還沒有人留下評論") && player.Sees("0 / 3"));
    player.Tap("CloseButton").Tap("場景").Tap("LobbyArea");
    while (Count(CustomerReviewLayer::LoadReviews()) < 3) {
        // Ends the test if the guests leave too few reviews, where the loop would otherwise go on
        // without end.
        ASSERT_LT(Clock::Time(), 600);
        EXPECT_FALSE(player.Find(kDot));
        player.Until([&] { return player.CanTap("ReviewBubble"); }, 300);
        // TapPoint is dereferenced at once, which relies on the wait above having just found the
        // bubble tappable.
        player.TapAt(*player.TapPoint("ReviewBubble"));
    }
    EXPECT_TRUE(player.Find(kDot));
    EXPECT_TRUE(player.Relaunch().Find(kDot));

    // Taken after the relaunch and before the claim. The cafe has been running, so the payment is
    // checked as a difference and not as a total.
    const int coins = player.Coins(), reviews = Count(CustomerReviewLayer::LoadReviews());
    player.Tap("ReviewButton");
    EXPECT_EQ(Count(Lines(player)), reviews);
    EXPECT_TRUE(player.Sees("3 / 3") && player.Sees("剛剛"));
    player.Tap("RewardButton");
    // The claim brings two presentations, each with its own hint to dismiss.
    for (int row = 0; row < 2; ++row) player.Tap("點一下繼續", 10).Wait(3);
    EXPECT_EQ(player.Coins(), coins + 200);
    // The next mission starts from zero; the three reviews already paid for do not count toward
    // the 40.
    EXPECT_TRUE(player.Sees("0 / 40")) << "six tables earn the last mission";
    EXPECT_FALSE(player.Find(kDot));
    EXPECT_EQ(player.Data().GuideMissionData().Histories().GetActionDidTimes(GuideMissionActionType::CommentAward), 1);
    // At 0 / 40 nothing can be claimed, so a tap on the same spot must open no reward.
    player.TapAt(player.CenterOf("RewardButton")).Wait(1);
    EXPECT_FALSE(player.Find("RewardDialog"));
    EXPECT_TRUE(player.Relaunch().Tap("ReviewButton").Sees("0 / 40")) << "the reviews that were paid count again";
}

TEST(Reviews, OnlyTheTenNewestAreKeptAndWhatTheTablesLackIsPassedOver) {
    // A date of 0 is BaseDate itself. "Gone" matches no known comment, so it is logged while the
    // other line is still shown.
    Player player{Saves::AllFeaturesOpen().WithString("CustomerReview", "Comment_013,0;Gone,0")};
    player.Tap("ReviewButton");
    EXPECT_TRUE(player.Sees("阿福") && player.Sees("找不到出口") && player.Sees("2 年前"));
    EXPECT_TRUE(player.Find("Comment_013/Star4/Lit"));
    EXPECT_FALSE(player.Find("Comment_013/Star5/Lit"));
    EXPECT_TRUE(player.log.Has("找不到評論, CommentId: Gone"));

    CustomerReviewLayer::AddReview("Nobody");
    EXPECT_TRUE(player.log.Has("找不到評論, customerId:Nobody"));
    // Nine additions go in front of the stored entries, so the tenth and last place falls to
    // Comment_013 and "Gone" drops out.
    for (int i = 0; i < 9; ++i) CustomerReviewLayer::AddReview("Customer_0002");
    const auto kept = CustomerReviewLayer::LoadReviews();
    ASSERT_EQ(Count(kept), 10);
    EXPECT_EQ(kept.back().CommentId, "Comment_013");
    // Only the nine added reviews count: the stored one has four stars, and the unknown customer
    // left none.
    EXPECT_EQ(StoredSettings::GetInt(CustomerReviewLayer::KEY_SAVE_5STARS), 9);
}

// The list, which is read whole or not at all, and a count below none.
TEST(Reviews, WhatCannotBeReadIsKeptAsideBeforeTheNextReview) {
    // The list breaks off inside its second entry, and the count is negative.
    Player player{Saves::AllFeaturesOpen()
                      .WithString("CustomerReview", "Comment_013,0;Comm")
                      .WithInt("CustomerReview5Stars", -100)};
    player.Tap("ReviewButton");
    EXPECT_TRUE(player.Sees("還沒有人留下評論"));
    CustomerReviewLayer::AddReview("Customer_0002");
    EXPECT_EQ(Count(CustomerReviewLayer::LoadReviews()), 1);
    // Counting starts again from zero, so one review gives 1 and not -99.
    EXPECT_EQ(StoredSettings::GetInt("CustomerReview5Stars"), 1);
    for (const std::string key : {"CustomerReview", "CustomerReview5Stars"})
        EXPECT_TRUE(player.log.Has(key + "_DAMAGED"));
    // The unreadable text is kept unchanged under the key with "_DAMAGED" added, so that saving
    // the new list does not destroy it.
    EXPECT_EQ(StoredSettings::GetString("CustomerReview_DAMAGED"), "Comment_013,0;Comm");
}

TEST(Reviews, AMissionThatNoLongerExistsIsReplacedWhenTheScreenOpens) {
    Player player{Saves::AllFeaturesOpen()
                      .WithFacilities({"L_twotable2_001"})
                      .WithString("CustomerReviewMissionId", "Gone")
                      .WithInt("CustomerReview5Stars", 9)};
    // Nine five-star reviews are not enough for a dot while the stored mission is unknown. Opening
    // the screen picks a new one, which shows the nine as 8 / 8.
    EXPECT_FALSE(player.Find(kDot));
    EXPECT_TRUE(player.log.Has(R"(The stored "CustomerReviewMissionId" is damaged)"));
    EXPECT_TRUE(player.Tap("ReviewButton").Sees("8 / 8"));
    EXPECT_TRUE(player.Find(kDot));
    player.Tap("RewardButton");
    // Relaunches without dismissing the presentation, so the coins must not depend on its being
    // watched.
    EXPECT_EQ(player.Relaunch().Coins(), 400);
}

TEST(Reviews, ALineCanShowADownloadedPicture) {
    Player player{Saves::AllFeaturesOpen().WithString("CustomerReview", "Comment_013,0")};
    // The screenshot doubles as the picture to download, which is why its size is known below.
    player.Tap("ReviewButton").Shot(player.folder.Path() / "picture.png");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is served.
    std::ofstream(player.folder.Path() / "words.png") << "no picture";
    httplib::Server site;
    site.set_mount_point("/", player.folder.Path());
    // Lets the system choose a free port, so a port already in use does not break the test.
    const int port = site.bind_to_any_port("127.0.0.1");
    // The thread joins when it is destroyed, so the server has to be stopped before the test ends
    // or the join would wait forever. Declared after the server, it is also destroyed before it.
    std::jthread serving([&] { site.listen_after_bind(); });

    Image& portrait = player.Find("Portrait")->Require<Image>();
    const auto download = [&](const char* name) {
        // The download advances with the game's frames, so the loop has to keep running them until
        // it is done.
        auto task = Lines(player).at(0)->DownloadImage(fmt::format("http://127.0.0.1:{}/{}", port, name), &portrait);
        while (!task.IsDone()) player.Frames(1);
    };
    download("words.png");
    EXPECT_TRUE(player.log.Has("No picture at"));
    // After a failed download the line still shows its own sprite.
    EXPECT_EQ(portrait.ShownSprite(), portrait.GetSprite());
    download("picture.png");
    EXPECT_EQ(portrait.ShownSprite()->size, Screen::kDesignSize);
    site.stop();
}

}  // namespace

}  // namespace velvaro
