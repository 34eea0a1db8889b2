/*
 * Plays the merge game through real pointer input and compares the board on screen with the one in
 * the stored settings. A stored board is a comma-separated list of cells: two digits for kind and
 * level, 00 for an empty cell, and a leading 9 for bonus items, of which boxes also carry their
 * end time. The board is read when the screen opens and stored again as soon as a move is decided,
 * before its animation ends. Tests therefore set up the string first, open the screen, act, and
 * may read the string back at once. Energy and boxes depend on the clock, which the tests move
 * with Wait and Away.
 */
#include <random>

#include "data/storage/StoredValues.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "platform/AdMediation.h"
#include "platform/StoredSettings.h"
#include "screens/merge/MergeBoard.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using namespace MergeStore;
using testing::ElementsAre;

Save WithBoard(std::string cells) {
    return Saves::AllFeaturesOpen().WithString(std::string(KEY_FRAGMENTS), std::move(cells));
}

// The cell may itself be a list: "14,14,23,23,90,31" repeated 4 times gives 24 cells.
std::string Repeated(std::string cell, int count) {
    return Join(std::vector(count, cell), ",");
}

// A box as it is stored, with so many seconds to live from the start of a test.
std::string Box(int number, int seconds) {
    // Box times are counted in seconds from BaseDate in local time, which is 8 hours ahead of the
    // UTC start of the virtual clock.
    const LocalTime start{std::chrono::seconds(VirtualTime::kDefaultStart) + std::chrono::hours(8)};
    return fmt::format("{}_{}", number, (start - MergeItem::BaseDate) / std::chrono::seconds(1) + seconds);
}

// Without the empty cells at its end.
std::string StoredBoard() {
    // "00,13" followed by empty cells comes back as "00,13". A wholly empty board comes back as
    // "00", since its first cell has no comma before it.
    std::string cells = StoredSettings::GetString(KEY_FRAGMENTS);
    while (cells.ends_with(",00")) cells.resize(cells.size() - 3);
    return cells;
}

// A player who is already on the merge screen. A relaunch leads back to the cafe, so Open has to
// be called again after it.
struct MergePlayer : Player {
    explicit MergePlayer(const Save& save) : Player(save) { Open(); }

    void Open() { Tap("SynthesisButton"); }
    MergeBoard& Board() { return Find("Board")->Require<MergeBoard>(); }
    // Worked out from the grid and not from a node, so it also gives the place of an empty cell,
    // or of one past the 42 of the board.
    Vec2 Cell(int index) { return LocalToScreen(Board().GetNode()) * GetTilePosition(GridPosition::FromIndex(index)); }
    // The wait lets the drop finish its animation, so that the next move finds the item at rest.
    void Move(int from, int to) { Drag(Cell(from), Cell(to)).Wait(.3); }
    std::string TextOf(std::string_view node) { return Find(node)->Require<Text>().GetText(); }
    bool Shows(std::string_view node) { return Find(node) != nullptr; }
    int Reported(GuideMissionActionType action) {
        return Data().GuideMissionData().Histories().GetActionDidTimes(action);
    }
    int Tickets() { return Data().GachaData().GachaTickets(); }
};

// Stays on screen until the test ends it.
struct HeldVideo : Object, AdPlayer {
    HeldVideo() {
        AdMediation::Instance().SetPlayer(this);
        AdMediation::Instance().Init("key", {AdUnit::RewardedVideo});
    }
    bool HasVideo() const override { return loaded; }
    void Play(std::function<void(bool)> onClosed) override { end = onClosed; }

    bool loaded = true;
    std::function<void(bool)> end;
};

TEST(MergeTutorial, LeadsFromTheFirstItemToTheFirstRecipe) {
    MergePlayer player{
        WithBoard("33").AtMission(16).WithInt(std::string(KEY_TUTORIAL), 0).WithString(std::string(KEY_NEW), "21")};
    const auto playToFirstMerge = [&] {
        for (int i = 0; i < 2; ++i) player.ReadOn().Tap("GenerateButton").Wait(.5);
        player.ReadOn().Until([&] { return player.Shows("HandAndArrow"); });
    };
    playToFirstMerge();
    // What the tutorial generates is not stored, so a relaunch in the middle finds the old board
    // and plays the lesson from its start.
    EXPECT_EQ(StoredBoard(), "33");
    player.Relaunch();
    player.Open();
    playToFirstMerge();

    for (const char* refused : {"SortButton", "Material1", "GoResearchButton", "MergeGameLayer/CloseButton"}) {
        EXPECT_TRUE(player.Tap(refused).Sees("請先照著引導做吧！")) << refused;
        player.Wait(1.5);
    }
    // Another item and two drops away from the shown path must change nothing, or the merge from 0
    // to 1 and the chain after it would lack their pairs.
    player.Tap("GenerateButton");
    player.Move(2, 9);
    player.Move(0, 9);
    player.Move(0, 1);
    player.Wait(1).ReadOn();
    // Each merge raises the level by one: 0 to 1 makes level 2, these three make levels 3 and 4
    // and at last the material.
    for (int from = 1; from < 4; ++from) {
        player.Until([&] { return player.Shows("HandAndArrow"); });
        player.Move(from, from + 1);
    }
    player.Wait(1.5).ReadOn().Until("點一下繼續", 10).Back().Wait(3);
    EXPECT_THAT(GetMaterials(), ElementsAre(2, 1, 1));
    // The item that was queued under KEY_NEW comes onto the board only now that the tutorial's
    // merging is over.
    EXPECT_EQ(StoredBoard(), "00,00,00,00,00,21");

    const int known = player.Data().OrderMenuData().SumEvaluate(true);
    // Neither Back may leave the research screen, as the next part of the tutorial is played
    // there.
    player.ReadOn().Tap("GoResearchButton").Back().Wait(1).Back().Wait(.5);
    ASSERT_TRUE(player.Shows("ResearchLayer")) << "the script cannot go on without this screen";
    player.ReadOn().Tap("StartResearchButton").Until("點一下繼續", 10).Back().Wait(3);
    EXPECT_GT(player.Data().OrderMenuData().SumEvaluate(true), known);
    EXPECT_EQ(player.Reported(GuideMissionActionType::FinishCombineTutorial), 1);
    // Generating and merging under guidance do not count towards the missions; only the finished
    // tutorial does.
    EXPECT_EQ(player.Reported(GuideMissionActionType::GenerateElement), 0);
    EXPECT_EQ(player.Reported(GuideMissionActionType::CombineMaterial), 0);
    player.Back().Wait(.5);
    // One of the 2 stored above went into the recipe.
    EXPECT_EQ(player.TextOf("Material1/Count"), "1");
    EXPECT_FALSE(player.Shows("MoneyButton"));
    EXPECT_TRUE(player.Back().Wait(.5).CanTap("SynthesisButton"));
    EXPECT_TRUE(player.Shows("MoneyButton"));
}

TEST(MergeBoard, ADropMergesSwapsMovesOrGoesBack) {
    const struct {
        const char* before;
        int to;
        // Equal items merge into the next level, different ones swap, and an empty cell takes the
        // item. Two coins do not merge, and a drop on the item's own cell or outside the board
        // changes nothing.
        const char* after;
    } cases[] = {{"12,12", 1, "00,13"}, {"12,22", 1, "22,12"}, {"12", 2, "00,00,12"},
                 {"90,90", 1, "90,90"}, {"12,12", 0, "12,12"}, {"12,12", 43, "12,12"}};
    MergePlayer player{WithBoard("00")};
    for (const auto& [before, to, after] : cases) {
        // The string is replaced while the screen is closed, because the board is read from it on
        // opening.
        player.Back().Wait(.5);
        StoredSettings::SetString(KEY_FRAGMENTS, before);
        player.Open();
        // Read while the outcome is still animating.
        player.Drag(player.Cell(0), player.Cell(to)).Frames(1);
        // The store is already up to date one frame after the drop.
        EXPECT_EQ(StoredBoard(), after) << before << " to " << to;
    }
}

TEST(MergeBoard, AnItemStaysUnderItsPointerUntilAnotherTakesOver) {
    MergePlayer player{WithBoard("11,21")};
    Node& item = *player.Find("0-0");
    // The finger holds the item off its centre. That offset is kept during the drag, so below the
    // item is expected at the cell itself and not at the pointer.
    const Vec2 grip{12, -9};
    Input::Current().PointerDown(player.Cell(0) + grip);
    Input::Current().PointerMove(player.Cell(20) + grip);
    // The second pointer lands on an empty cell, which does not take the item away from the first.
    Input::Current().PointerDown(player.Cell(30), 1);
    Input::Current().PointerMove(player.Cell(21) + grip);
    player.Frames(1);
    EXPECT_LT(glm::distance(item.Position(), player.Cell(21)), .01f);

    // Now the second pointer grips an item of its own. The first item goes home, and lifting the
    // first pointer over cell 21 no longer drops anything there.
    Input::Current().PointerDown(player.Cell(1), 1);
    Input::Current().PointerUp(player.Cell(21));
    player.Wait(.2);
    EXPECT_LT(glm::distance(item.Position(), player.Cell(0)), .01f);
    EXPECT_EQ(StoredBoard(), "11,21");
}

TEST(MergeBoard, TheLastMergeMakesAMaterialAndMayLeaveABonusBesideIt) {
    // 2 + 40 cells fill the board, so after the merge only the two cells of the pair are free and
    // the bonus has to land in the first.
    MergePlayer player{WithBoard("24,24," + Repeated("31", 40))};
    player.Drag(player.Cell(0), player.Cell(1)).Frames(1);
    EXPECT_THAT(GetMaterials(), ElementsAre(0, 1, 0));
    EXPECT_EQ(player.Reported(GuideMissionActionType::CombineMaterial), 1);
    // The material is stored at once, but its counter on screen rises only when the animation has
    // arrived.
    EXPECT_EQ(player.TextOf("Material2/Count"), "0");
    player.Until(
        [&] {
            // Whichever draw of these frames is the board's, it is a ticket.
            Random::Rig(.05);
            return StoredBoard().starts_with("91,00,31");
        },
        1);
    player.Wait(1.5);
    EXPECT_EQ(player.TextOf("Material2/Count"), "1");
}

TEST(MergeBoard, SortsByKindThenFallingLevel) {
    const std::string box = Box(96, 200);
    MergePlayer player{WithBoard("00,12,31," + box + ",90,14,00,21")};
    player.Tap("SortButton");
    // Kinds rise and levels fall within a kind: 14 before 12, and the box 96 before the coin 90.
    // The empty cells go to the end, where StoredBoard cuts them off.
    EXPECT_EQ(StoredBoard(), "14,12,21,31," + box + ",90");
}

TEST(MergeBoard, SortingWaitsForAPop) {
    MergePlayer player{WithBoard("90,12")};
    // The tapped coin is gone from the store at once but still popping on screen, so the sort is
    // refused and the gap stays in front. A second later the same button works.
    player.TapAt(player.Cell(0)).Tap("SortButton");
    EXPECT_EQ(StoredBoard(), "00,12");
    player.Wait(1).Tap("SortButton");
    EXPECT_EQ(StoredBoard(), "12");
}

TEST(MergeBoard, KeepsQueuedItemsThatFoundNoCellOrCameWhileItWasOpen) {
    // One free cell and two queued items: 23 gets the cell and 32 stays in the queue.
    MergePlayer player{WithBoard("00," + Repeated("11", 41)).WithString(std::string(KEY_NEW), "23,32")};
    EXPECT_TRUE(StoredBoard().starts_with("23,11"));
    EXPECT_TRUE(player.Tap("GenerateButton").Sees("倉庫已滿"));
    // Refused for lack of room, the tap must not cost energy.
    EXPECT_EQ(player.TextOf("Energy"), "30/30");

    // Two merges free cells 1 and 3. The item added meanwhile joins the queue behind 32, and
    // neither enters the open board. Opening it again fills the gaps in queue order, 32 first and
    // then 13.
    player.Move(1, 2);
    player.Move(3, 4);
    ASSERT_TRUE(AddFragment(1, 3));
    player.Back().Wait(.5);
    EXPECT_EQ(StoredSettings::GetString(KEY_NEW), "32,13");
    player.Open();
    EXPECT_TRUE(StoredBoard().starts_with("23,32,12,13,12"));
    EXPECT_EQ(StoredSettings::GetString(KEY_NEW), "");
}

TEST(MergeBoard, ReadsADamagedCellAsEmpty) {
    MergePlayer player{WithBoard("abc,-4,20,93,95,96_abc,47,90")};
    EXPECT_TRUE(player.log.Has("malformed merge cell"));
    EXPECT_TRUE(player.log.Has("unknown click item: num: 93"));
    // A level of 0, an unknown bonus and a box without a readable time all become 00, while 47 is
    // pulled into range as 35, the highest kind and level.
    EXPECT_EQ(StoredBoard(), "00,00,00,00,00,00,35,90");
    EXPECT_TRUE(player.log.Has("MERGE_FRAGMENT2_DAMAGED"));
    // The string as it was found is kept under a key of its own, so that reading the board does
    // not destroy the only copy.
    EXPECT_EQ(StoredSettings::GetString("MERGE_FRAGMENT2_DAMAGED"), "abc,-4,20,93,95,96_abc,47,90");
}

TEST(MergeBoard, EnergyAndBoxesFollowTheClockAcrossARelaunch) {
    MergePlayer player{WithBoard(Box(95, 100) + "," + Box(96, 290))};
    EXPECT_TRUE(player.Shows("GenerateButton/RedDot"));
    const Vec2 generate = player.CenterOf("GenerateButton");
    // 30 taps use up the energy and the last one is refused. With the two boxes that makes 32
    // filled cells.
    for (int i = 0; i < 31; ++i) player.TapAt(generate);
    EXPECT_TRUE(player.Wait(.2).Sees("體力不足"));
    EXPECT_EQ(player.TextOf("Energy"), "0/30");
    EXPECT_EQ(player.Reported(GuideMissionActionType::GenerateElement), 30);
    EXPECT_EQ(Count(Split(StoredBoard(), ',')), 32);

    player.Away(150);
    player.Relaunch();
    EXPECT_FALSE(player.Shows("SynthesisButton/RedDot"));
    player.Open();
    // One point returns every 30 seconds, so 150 seconds give 5, and the time spent playing may
    // add a sixth.
    EXPECT_THAT(player.TextOf("Energy"), testing::AnyOf("5/30", "6/30"));
    // The box with 100 seconds has run out while the player was away. The other has 290 - 150 =
    // 140 seconds less the time played, hence a display that starts with 02.
    EXPECT_TRUE(StoredBoard().starts_with("00," + Box(96, 290)));
    EXPECT_TRUE(player.TextOf("0-1/Time").starts_with("02:"));

    player.Back().Away(750).Wait(.5);
    // 150 + 750 seconds away are 30 times 30, enough for full energy, which is what lights the
    // dot.
    EXPECT_TRUE(player.Shows("SynthesisButton/RedDot"));
}

// Energy is empty at the latest now, and a box lives five minutes from now at most, whether the clock was set back
// before the board was stored or while it is open: back a day, a month or a year.
TEST(MergeBoard, EnergyAndBoxesStoredAheadOfTheClockCountFromNow) {
    constexpr int kDay = 24 * 3600;
    for (const int shift : {-kDay, -31 * kDay, -365 * kDay}) {
        const int start = static_cast<int>(VirtualTime::kDefaultStart);
        // For a shift of one day back the box seems to have 200 + 86400 = 86600 seconds left and
        // is cut to 300. The energy seems to be full in 86700 seconds and is cut to 900, which is
        // an empty store.
        MergePlayer player{WithBoard(Box(96, 200 - shift)).WithInt(std::string(KEY_FULL_TIME), start + 300 - shift)};
        EXPECT_EQ(player.TextOf("Energy"), "0/30") << shift;
        EXPECT_THAT(player.TextOf("0-0/Time"), testing::AnyOf("05:00", "04:59")) << shift;
        player.Wait(301);
        EXPECT_FALSE(player.Shows("0-0")) << shift;
        // 301 seconds at 30 seconds a point give 10.
        EXPECT_EQ(player.TextOf("Energy"), "10/30") << shift;
        player.Back().Wait(600);
        EXPECT_TRUE(player.Shows("SynthesisButton/RedDot")) << shift;

        player.Open();
        for (int i = 0; i < 10; ++i) player.TapAt(player.CenterOf("GenerateButton"));
        // Here the clock goes back with the board closed, and further down with it open. Either
        // way 900 seconds have to be enough to fill the energy.
        player.Back().Wait(.5).Away(shift).Wait(1);
        EXPECT_FALSE(player.Shows("SynthesisButton/RedDot")) << shift;
        player.Wait(900);
        EXPECT_TRUE(player.Shows("SynthesisButton/RedDot")) << shift;
        player.Open();
        for (int i = 0; i < 10; ++i) player.TapAt(player.CenterOf("GenerateButton"));
        player.Away(shift).Wait(1);
        EXPECT_EQ(player.TextOf("Energy"), "0/30") << shift;
        player.Wait(900);
        EXPECT_EQ(player.TextOf("Energy"), "30/30") << shift;
    }
}

TEST(MergeBonus, CoinsAndTicketsPayOnATapButNotOnADrag) {
    MergePlayer player{WithBoard("90,91")};
    const int tickets = player.Tickets();
    const int coins = player.Coins() + player.Data().StarRatingData().Detail().ADRewardMoney / 10;
    // Only 20 units, so the coin is let go over its own cell, but this already counts as a drag
    // and pays nothing.
    player.Drag(player.Cell(0), player.Cell(0) + Vec2(20, 0)).Wait(.3);
    EXPECT_EQ(StoredBoard(), "90,91");
    // The coin is tapped twice in a row and pays once, as the second tap falls into its pop.
    player.TapAt(player.Cell(0)).TapAt(player.Cell(0)).TapAt(player.Cell(1)).Wait(.4);
    EXPECT_TRUE(player.Sees("+1"));
    EXPECT_EQ(player.Coins(), coins);
    EXPECT_EQ(player.Tickets(), tickets + 1);
    EXPECT_EQ(StoredBoard(), "00");
}

TEST(MergeBonus, ABoxOpensOnlyForAVideoWatchedToItsEnd) {
    MergePlayer player{WithBoard(Box(96, 200) + "," + Box(95, 300))};
    const int tickets = player.Tickets();
    HeldVideo video;
    video.loaded = false;
    player.TapAt(player.Cell(0)).Tap("WatchButton");
    // Without a loaded video the panel stays open and the box is kept.
    EXPECT_TRUE(player.Sees("廣告加載中，請稍候再試"));
    EXPECT_TRUE(player.Sees("5~15"));

    video.loaded = true;
    player.Wait(1.5).Tap("WatchButton");
    // Closed before its end, the video pays nothing, and the box can be opened again below.
    video.end(false);
    player.Back().Wait(.5);
    EXPECT_EQ(player.Tickets(), tickets);

    // The box runs out during the video, and pays all the same, once.
    player.TapAt(player.Cell(0)).Tap("WatchButton").Away(250).Wait(2);
    video.end(true);
    // A second reward event for the same video must find nothing left to pay.
    AdMediation::Instance().OnAdRewarded.Raise({});
    player.Until("點一下繼續", 10).Back().Wait(3);
    EXPECT_THAT(player.Tickets() - tickets, testing::AllOf(testing::Ge(5), testing::Le(15)));
    EXPECT_EQ(StoredBoard(), "00," + Box(95, 300));

    EXPECT_TRUE(player.TapAt(player.Cell(1)).Wait(.5).Sees("一箱喵幣"));
    // The panel of a box that runs out while it is open closes by itself, and the box goes with
    // it.
    EXPECT_FALSE(player.Away(400).Wait(2).Sees("一箱喵幣"));
    EXPECT_FALSE(player.Shows("0-1"));
}

TEST(MergeBonus, ACoinBoxPaysWithinTheRangeItShows) {
    MergePlayer player{WithBoard(Box(95, 200))};
    const int coins = player.Coins(), usual = player.Data().StarRatingData().Detail().ADRewardMoney;
    player.TapAt(player.Cell(0)).Tap("WatchButton").Back();
    EXPECT_TRUE(player.Sees(fmt::format("{}~{}", usual / 2, usual * 2)));
    player.Tap("WatchButton").Wait(11);
    // Relaunched without tapping the result away: the coins must be stored as soon as the video
    // has paid, and the box must be gone with them.
    EXPECT_THAT(player.Relaunch().Coins() - coins, testing::AllOf(testing::Ge(usual / 2), testing::Le(usual * 2)));
    EXPECT_EQ(StoredBoard(), "00");
}

TEST(MergeBonus, TheSpiralVisitsEveryOtherCellOnceNearerRingsFirst) {
    const VirtualTime time;
    const Engine engine(time);
    for (int index = 0; index < GridPosition::kCellCount; ++index) {
        const GridPosition start = GridPosition::FromIndex(index);
        const auto cells = GetSpiralOutwardItems(start, false);
        // The start cell is not part of the result, so it is entered beforehand. insert fails for
        // a cell that is already in the set, which catches a repeated cell as well as the start
        // itself.
        std::set<int> seen{index};
        for (const GridPosition cell : cells) EXPECT_TRUE(cell.IsOnBoard() && seen.insert(cell.Index()).second);
        EXPECT_EQ(Count(seen), GridPosition::kCellCount);
        EXPECT_TRUE(std::ranges::is_sorted(cells, {}, [&](GridPosition cell) {
            // The ring of a cell is the larger of its row and column distances, so diagonal
            // neighbours belong to the first ring.
            return std::max(std::abs(cell.RowIndex - start.RowIndex), std::abs(cell.ColumnIndex - start.ColumnIndex));
        }));
    }
}

// What is stored, counted in first-level items, less the energy that was paid for it. No play may change this.
int UnpaidWorth() {
    // Spending a point moves the time of full energy 30 seconds on, which lowers this term by 1,
    // and the first-level item it buys adds 1 again.
    int worth = -StoredSettings::GetInt(KEY_FULL_TIME) / 30;
    // A material is worth two items of the level below: 14 and 14 count 8 each, and the material
    // they make counts 16.
    for (const int count : GetMaterials()) worth += count << (MAX_ITEM_LEVEL - 1);
    for (const std::string_view key : {KEY_FRAGMENTS, KEY_NEW}) {
        for (const std::string& cell : Stored::ReadList(key, ',')) {
            // Level 1 counts 1, level 2 counts 2, level 4 counts 8. Empty cells and bonus items
            // are left out, as they are not paid for with energy and may come and go.
            if (cell[0] != '0' && cell[0] != '9') worth += 1 << (cell[1] - '1');
        }
    }
    return worth;
}

TEST(MergeBoard, RandomPlayWithTwoPointersNeitherMakesNorLosesAnItem) {
    // 600 seconds to full energy are 20 points missing, so play starts with 10.
    MergePlayer player{WithBoard(Repeated("14,14,23,23,90,31", 4) + "," + Box(95, 60))
                           .WithInt(std::string(KEY_FULL_TIME), VirtualTime::kDefaultStart + 600)};
    // The fixed seed makes a failing step come up again at the same number.
    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
    int worth = UnpaidWorth();
    // The cell where a pointer went down, or -1 while it is up.
    std::array<int, 2> heldCell{-1, -1};
    const auto aimFrom = [&](int from) {
        const auto& items = player.Board().Items();
        const auto twin = std::ranges::find_if(
            items, [&](MergeItem* item) { return item != items[from] && item->CanMerge(*items[from]); });
        // With a twin on the board, two aims out of three go to it, so that merges happen often.
        // The others go to one of 44 places, two of which lie outside the 42 cells.
        return player.Cell(twin != items.end() && roll(3) ? (*twin)->Position().Index() : roll(44));
    };
    const auto press = [&](const char* button) {
        // A third pointer presses the buttons, so both drags can go on meanwhile.
        Input::Current().PointerDown(player.CenterOf(button), 2);
        Input::Current().PointerUp(player.CenterOf(button), 2);
    };

    for (int step = 0; step < 4000; ++step) {
        const int pointer = roll(2), action = roll(1000);
        // An idle pointer goes down for every value below 750, so the next two branches are
        // reached only by a pointer that is down, and aimFrom never gets -1.
        if (action < 750 && heldCell[pointer] < 0) {
            Input::Current().PointerDown(player.Cell(heldCell[pointer] = roll(42)), pointer);
        } else if (action < 200) {
            Input::Current().PointerMove(aimFrom(heldCell[pointer]), pointer);
        } else if (action < 750) {
            // Marks the pointer as up and still passes on the cell it came from.
            Input::Current().PointerUp(aimFrom(std::exchange(heldCell[pointer], -1)), pointer);
        } else if (action < 900) {
            // Never up to full energy, where the time stops counting what was spent.
            if (MergeGameEnergy::GetFullTime() - Clock::UtcNow() > std::chrono::minutes(10)) player.Away(30);
            press("GenerateButton");
        } else if (action < 960) {
            press("SortButton");
        } else if (action < 985) {
            // A level 2 item from outside is worth 2 and was not paid for, so the expected sum
            // rises, but only if it was accepted.
            if (AddFragment(1 + roll(3), 2)) worth += 2;
        } else {
            // 13 of these 15 values leave the screen and 2 restart the game, possibly with
            // pointers still down.
            action < 998 ? player.Back().Wait(.3) : player.Relaunch();
            if (!player.Shows("Board")) player.Open();
        }
        player.Frames(1 + roll(4));
        // Down and up on the same box is a tap and opens its panel, which would block the moves
        // that follow.
        if (player.Shows("BoxPanel")) player.Back().Wait(.3);
        // Checked after every step, and an assertion, so the run stops at the first action that
        // breaks the sum.
        ASSERT_EQ(UnpaidWorth(), worth) << "step " << step << ": " << StoredBoard();
    }
    // Shows that the play reached the last merge of every kind, and that the sum was not kept by
    // doing nothing.
    EXPECT_GT(std::ranges::min(GetMaterials()), 5);

    // Lifts whatever is still held, so that after the wait the items are expected at rest, in the
    // order of their cells.
    for (const int pointer : {0, 1}) Input::Current().PointerUp({}, pointer);
    player.Wait(2);
    for (int index = 0; const MergeItem* item : player.Board().Items()) {
        EXPECT_TRUE(item->CanDrag());
        EXPECT_EQ(item->GetNode().ActiveSelf(), !item->IsEmpty());
        EXPECT_EQ(item->GetNode().Scale(), Vec2(1));
        EXPECT_LT(glm::distance(item->GetNode().Position(), player.Cell(index++)), .01f);
    }
    EXPECT_EQ(player.TextOf("Material1/Count"), std::to_string(GetMaterials()[0]));
}

}  // namespace
}  // namespace velvaro
