/*
 * Plays whole cafe sessions through Player and checks what the guests do indoors and in the street
 * outside. Most tests load a save, use SeatedGuest to bring one guest to a table, force parties
 * into the street queue with Spawn and let game time run. They then read action types, positions
 * and node names straight from the scene. The helpers here and in Figures.h go through global
 * managers, so a Player has to be running before they are called. The last two tests also drive a
 * queue object and the path function directly, with numbers of their own.
 */
#include <gtest/gtest.h>

#include <set>

#include "Figures.h"
#include "cafe/CafeLinks.h"
#include "cafe/street/CustomerPartyQueueManager.h"
#include "cafe/street/PathUtility.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace velvaro::figures {
namespace {

Outside::CustomerPartyQueueManager& Street() {
    return *GameManager::Instance()->CustomerPartyQueueManager;
}

// Returns a reference into the running queue, so what it holds changes with every frame; whoever
// needs a party after it has left the queue must copy it first.
const std::deque<Outside::CustomerParty>& Waiting(TableService service = TableService::Two) {
    return Street().Queues().at(service).Queue();
}

// Rigs the draw just before the forced spawn. The story test relies on 0 to bring a party that
// carries a story; .5 serves for an ordinary one.
void Spawn(bool withStory = false, TableService service = TableService::Two) {
    Random::Rig(withStory ? 0 : .5);
    Street().EDITOR_ForceAddCustomers(service);
}

// Turns the camera indoors first, because callers go on to tap at bubbles by their place on the
// screen. The guest returned is the first in scene order, who need not be the one who sat down
// first.
Customer& SeatedGuest(Player& player) {
    LookAt(player, FocusLocation::IndoorArea);
    player.Until([] { return !Guests(RoleActionType::WaitingOrder).empty(); });
    return *Guests(RoleActionType::WaitingOrder).front();
}

TEST(Customers, WalkRoundTheFurnitureFacingTheirWayAndSitOnTheirSeatsWithTheirBubblesInView) {
    Player player{Saves::FullCafe()};
    std::map<const Customer*, Vec2> before;
    std::set<int> tables;
    // Runs until each table has had a guest waiting to order, so the seat checks below cover the
    // whole cafe and not just the table that fills first.
    while (Count(tables) < GameManager::Instance()->TableManager->TableCount()) {
        // Game time bounds the loop: a table that no guest reaches fails the test instead of
        // hanging it.
        ASSERT_LT(Clock::Time(), 200);
        player.Frames(1);
        for (const Customer* guest : Guests(RoleActionType::WalkToSeat)) {
            // A guest seen for the first time has no earlier position, so the map supplies a
            // default one; the distance test on the next line keeps such a jump from counting as a
            // step.
            const Vec2 at = guest->GetNode().Position(), last = std::exchange(before[guest], at);
            if (guest->GetCurrentPlayAnimationName() != guest->WalkAniName || glm::distance(at, last) > 1) continue;
            ASSERT_TRUE(NavigationGrid::Instance()->Graph().IsWalkable(at));
            // Scale 1 faces left and -1 faces right: a step from x 10 to 9.9 must show 1. Steps of
            // .06 or less sideways are nearly vertical and say nothing about the facing.
            if (std::abs(at.x - last.x) > .06f) ASSERT_EQ(guest->Skeleton().ScaleX(), at.x < last.x ? 1 : -1);
        }
        for (const Customer* guest : Guests(RoleActionType::WaitingOrder)) {
            tables.insert(guest->SeatTableID);
            // Seats lie on cells that the furniture blocks, so a seated guest stands where no
            // walking guest may.
            ASSERT_FALSE(NavigationGrid::Instance()->Graph().IsWalkable(guest->GetNode().Position()));
            const Node& table = GameManager::Instance()->TableManager->GetTableByID(guest->SeatTableID)->GetNode();
            // Facing and seat have to agree: a guest turned right belongs on a child named LSeat,
            // any other on an RSeat, and within .01 of its position. Being near the table is not
            // enough.
            ASSERT_TRUE(std::ranges::any_of(table.Children(), [&](const Node* seat) {
                return Contains(seat->Name(), guest->Skeleton().ScaleX() == Role::kRight ? "LSeat" : "RSeat") &&
                       glm::distance(seat->Position(), guest->GetNode().Position()) < .01f;
            }));
            for (const char* bubble : {"ReviewBubble/Picture", "StoryBubble"}) {
                const Rect reach = guest->GetNode().Search(bubble)->Require<SpriteRenderer>().Bounds();
                ASSERT_EQ(CameraManager::Overhang(reach), 0) << "at table " << guest->SeatTableID;
            }
        }
    }
}

TEST(Customers, OrderFiveToTenItems) {
    Player player{Saves::AfterTutorial()};
    const Customer& guest = SeatedGuest(player);
    std::set<int> counts;
    // If the six counts are equally likely, 200 draws miss a given one with a chance of (5/6)^200,
    // about 1 in 10^15. Comparing whole sets also catches a count below 5 or above 10.
    for (int i = 0; i < 200; ++i) counts.insert(guest.GetOrderCount());
    EXPECT_EQ(counts, (std::set{5, 6, 7, 8, 9, 10}));
}

TEST(Customers, LeaveOneReviewWhetherTappedOrNot) {
    Player player{Saves::AfterTutorial()};
    Customer& guest = SeatedGuest(player);
    CafeLinks::Instance().ReviewButton = GamePoints::Instance()->UIMainHintRoot;
    std::vector<std::string> reviews;
    CafeLinks::Instance().OnAddReview.Connect(&guest, [&](const std::string& id) { reviews.push_back(id); });

    guest.SetWatingCheckout(true);
    player.TapAt(player.CenterOf("ReviewBubble"));
    EXPECT_TRUE(player.Find("ReviewStar"));
    EXPECT_FALSE(player.Wait(4).Find("ReviewStar"));
    EXPECT_EQ(reviews, std::vector{guest.CustomerCat().CustomerData().Id});

    // Now the review comes without a tap. The camera moves away before the checkout flag is set,
    // so the 2.9 and .2 seconds are measured from the flag: at 2.9 there is still one review, at
    // 3.1 there are two, and no star is shown.
    LookAt(player, FocusLocation::Kitchen);
    guest.SetWatingCheckout(true);
    player.Wait(2.9);
    EXPECT_EQ(Count(reviews), 1);
    EXPECT_FALSE(player.Wait(.2).Find("ReviewStar"));
    EXPECT_EQ(Count(reviews), 2);
}

TEST(Customers, ChatInTheWordsOfWhereTheyAre) {
    Player player{Saves::AfterTutorial()};
    // Picked before anyone is seated, while the outdoor lines still apply. The indoor check
    // further down uses this same guest after SeatedGuest has run.
    Customer& guest = *Guests().at(0);
    const auto says = [&](const std::vector<std::string>& lines) {
        guest.SayChatBubble(.5f);
        // The text is read before the wait, since the bubble lasts .5 seconds and has to be gone
        // after .6.
        const std::string text = guest.GetNode().Search("ChatBubble")->GetInChildren<WorldText>()->GetText();
        player.Wait(.6);
        EXPECT_FALSE(guest.GetNode().Search("ChatBubble"));
        return std::ranges::any_of(lines,
                                   [&](auto& id) { return player.Data().ChatData().GetChatMessage(id) == text; });
    };
    EXPECT_TRUE(says(guest.CustomerCat().CustomerData().OutsideChats));
    SeatedGuest(player);
    EXPECT_TRUE(says(guest.CustomerCat().CustomerData().Chats));

    // Four characters over three, though six would fit a line.
    guest.SayCustomChat("這條隊伍很可疑", .5f);
    // 13.5 pixels make one world unit, and a character is 18 pixels wide, so the longer line of
    // four measures 72.
    EXPECT_NEAR(guest.GetNode().GetInChildren<WorldText>()->Bounds().Size().x * 13.5f, 4 * 18, 1);
    player.Wait(.6);
    // Without being asked, the guest has to speak again within 600 seconds.
    player.Until([&] { return guest.GetNode().Search("ChatBubble") != nullptr; }, 600);
}

TEST(Street, AStoryPartyJumpsTheLineWaitsForGoodAndOffersItsStoryOnce) {
    Player player{Saves::AfterTutorial()};
    // A guest at the table keeps the parties spawned next waiting in the street, where their order
    // can be seen.
    SeatedGuest(player);
    Spawn();
    Spawn(true);
    // A copy, because the party is still needed after it has left the queue for its table. It was
    // spawned second and yet stands at the front.
    const Party party = Waiting().front().Customers;
    std::vector<std::string> carried, opened;
    for (const Customer* guest : party) {
        if (!guest->StorySessionID.empty()) carried.push_back(guest->StorySessionID);
    }
    ASSERT_EQ(Count(carried), 1);
    const StorySection& section = *player.Data().StoryData().SectionDataObjects().at(carried[0]);
    for (int i = 0; i < Count(section.Roles); ++i)
        EXPECT_EQ(party.at(i)->CustomerCat().CustomerData().Id, section.Roles[i]);

    // Drops the handlers already connected, so that a tap is recorded here and opens nothing else.
    CafeLinks::Instance().OnStoryCollectionClicked.Clear();
    CafeLinks::Instance().OnStoryCollectionClicked.Connect(party[0],
                                                           [&](const std::string& id) { opened.push_back(id); });
    player.Data().ProfileData().AddMoney(100'000, "test");
    // With a waiter and a cashier at work, the guests ahead are served and leave without any taps,
    // which frees table 1 for the story party.
    for (const JobType job : {JobType::Waiter, JobType::Cashier})
        player.Data().JobData().Unlock(*player.Data().JobData().GetJob(job));
    player.Until([&] { return party[0]->SeatTableID == 1 && FirstTable().CurrentStatus == TableStatus::Eating; }, 400);
    // The place is taken once, before the first tap, so the second tap lands on the same spot even
    // if the bubble is gone. Only one opening may be recorded.
    const Vec2 bubble = player.CenterOf("StoryBubble");
    player.TapAt(bubble).TapAt(bubble);
    EXPECT_EQ(opened, carried);
}

TEST(Street, GuestsFillTheBenchFromItsFrontThenStandAndLeaveAfterThirtySeconds) {
    // With every story told, the clock spawns no party that waits for good.
    Player player{Saves::AfterTutorial().WithFacilities({"O_waitingarea_001"}).With([](DataModal& data) {
        for (const auto& [id, section] : data.StoryData().SectionDataObjects()) data.StoryData().UnlockSection(id);
    })};
    SeatedGuest(player);
    // Guests() counts those indoors too, so this number is taken off further down to leave the
    // ones in the street.
    const int indoors = FirstTable().CurrentTotalSeats;
    // The second round shows that the seats are free again after the first parties have left.
    for (int round = 0; round < 2; ++round) {
        // Just after a timed spawn, so that no other falls into the round.
        player.Until([] { return Waiting().empty(); }).Until([] { return !Waiting().empty(); });
        // Four forced parties and the timed one make the five that are counted below.
        for (int i = 0; i < 4; ++i) Spawn();
        for (int frame = 0; frame < 15 * 60; ++frame) {
            player.Frames(1);
            for (const Customer* guest : Guests(RoleActionType::Queue_WalkToSeat)) {
                const Vec2 at = guest->GetNode().Position();
                const Rect bench = player.Find("O_waitingarea_001/Picture")->Require<SpriteRenderer>().Bounds();
                // SeatIndex starts at 0 and the seat nodes at 1, so index 0 belongs to Seat1.
                const Node& seat = *player.Find(fmt::format("O_waitingarea_001/Seat{}", guest->SeatIndex + 1));
                // A larger y lies further back. Within the width of the bench a guest may
                // therefore not stand higher than the seat, or the walk would lead behind it.
                if (at.x > bench.min.x && at.x < bench.max.x) ASSERT_LE(at.y, seat.Position().y) << "behind the bench";
            }
        }
        std::set<int> seats;
        for (const Customer* guest : Guests(RoleActionType::Queue_WaitInSeat)) seats.insert(guest->SeatIndex);
        EXPECT_EQ(seats, (std::set{0, 1, 2}));
        // Whoever is neither indoors nor on one of the three seats has to stand in line. With 2
        // indoors and 15 guests in all, that would be 10.
        EXPECT_EQ(Count(Guests(RoleActionType::Queue_WaitInLine)), Count(Guests()) - indoors - 3);

        // 15 seconds have passed in the frames above. With a waiting factor of 1 this stops at
        // 29.9 seconds, and the .2 that follow cross the thirty.
        player.Wait(30 * player.Data().BuffManager().Customer_WaitingTime - 15.1);
        EXPECT_EQ(Count(Waiting()), 5);
        player.Wait(.2);
        EXPECT_TRUE(Waiting().empty());
        player.Until([] { return Guests(RoleActionType::Queue_Leave).empty(); }, 8.5);
    }
}

TEST(Street, NobodySitsOnASeatThatIsGone) {
    Player player{Saves::AfterTutorial().WithFacilities({"O_waitingarea_001"})};
    SeatedGuest(player);
    // The waiting area brought three seats. After this call only the one given here may be used,
    // so a single guest sits although four parties arrive.
    Street().AddWaittingAreaSeats({GamePoints::Instance()->OutsideCenterTransfrom});
    for (int i = 0; i < 4; ++i) Spawn();
    player.Wait(15);
    EXPECT_EQ(Count(Guests(RoleActionType::Queue_WaitInSeat)), 1);
}

TEST(Street, TheClockSpawnsUpToFivePartiesAndNoneBeforeTheCafeCanServe) {
    Player player{Saves::AfterTutorial()};
    for (const bool newbie : {true, false}) {
        player.Data().ProfileData().SetNewbie(newbie);
        // The return type is written out because a lambda would otherwise deduce a plain Customer
        // and try to copy it.
        const auto getCustomer = []() -> Customer& {
            Node& node = GameManager::Instance()->GetNewCustomer();
            node.SetActive(true);
            return node.Require<Customer>();
        };
        Outside::CustomerPartyQueue queue({TableService::Four, 3, 4, 5, 60, 30, 0}, getCustomer, {});
        queue.Update(59, 0);
        EXPECT_TRUE(queue.Queue().empty());
        // Eight updates, each long enough for a spawn, still leave five parties, which shows the
        // limit. For a newbie the same updates bring none.
        for (int i = 0; i < 8; ++i) queue.Update(60, 0);
        EXPECT_EQ(Count(queue.Queue()), newbie ? 0 : 5);
        // Head counts are whole numbers, so a distance of at most .5 from 3.5 admits 3 and 4 only.
        for (const auto& party : queue.Queue()) EXPECT_NEAR(Count(party.Customers), 3.5, .5);
    }
}

TEST(Street, AWalkTurnsTowardsItsEndFromEverySide) {
    for (const Vec2 start : {Vec2{-30, -10}, Vec2{30, -10}, Vec2{-30, 10}, Vec2{30, 10}}) {
        // The walk ends at the origin. From (-30, -10) it first keeps its height as far as (-5,
        // -10), then turns towards (0, 0); the other three starts mirror this.
        EXPECT_EQ(Outside::PathUtility::GetWalkPath(start, {}, 2), (std::vector<Vec2>{{start.x / 6, start.y}, {}}));
    }
}

}  // namespace
}  // namespace velvaro::figures
