// The cafe alone, with no screen above it but a tutorial that does as the test says.
#include "cafe/CafeLinks.h"
#include "cafe/Figures.h"
#include "engine/render/Camera.h"
#include "support/engine/UiTest.h"

namespace velvaro {
namespace {

// Holds nothing but a step number. The cafe sets it to 1 when it starts the story, and the tests
// set it by hand to reach a later step.
struct Tutorial : CafeTutorial {
    void GoNewbieStory() override { step = 1; }
    int Progress() const override { return step; }
    int step = 0;
};

class NewPlayerCafe : public UiTest {
protected:
    NewPlayerCafe() {
        // The link has to be set before the cafe is made, because the cafe starts the story
        // through it while loading. The member below is ready by then, as members are initialised
        // before the constructor's body runs.
        CafeLinks::Instance().NewbieManager = &tutorial;
        Make("include: Prefabs/Cafe/Cafe");
        Seconds(1);
    }

    Tutorial& tutorial = Scene().AddChild("Tutorial").Add<Tutorial>();
};

TEST_F(NewPlayerCafe, HoldsServiceBackUntilTheTutorialStartsIt) {
    EXPECT_EQ(tutorial.step, 1);
    EXPECT_FALSE(GameManager::Instance()->IsReady());
    DataModal& data = DataModal::Instance();
    data.FacilityInfo().DidChangeSkin(*data.FacilityInfo().Find("L_twotable1_001"));
    // Long enough for guests to arrive in normal play; the table must stay empty although it
    // stands ready.
    Seconds(90);
    const Table& table = figures::FirstTable();
    EXPECT_EQ(table.CurrentStatus, TableStatus::Empty);

    GameManager::Instance()->TableManager->AddNewbieCustomerCallback();
    Seconds(20);
    EXPECT_TRUE(tutorial.IsFirstCustomerDone);
    ASSERT_TRUE(table.HintUIButton->GetNode().ActiveSelf());
    Tap(table.HintUIButton->GetNode());
    EXPECT_EQ(table.CurrentStatus, TableStatus::Ordering);

    // During the tutorial a tap leads as far as Ordering. Once the newbie flag is gone and the
    // game is declared ready, the next tap has to lead further.
    data.ProfileData().SetNewbie(false);
    GameManager::Instance()->GameReady();
    Tap(table.HintUIButton->GetNode());
    EXPECT_GT(table.CurrentStatus, TableStatus::Ordering);
}

TEST_F(NewPlayerCafe, PansOnlyTowardsTheKitchenAndOnlyAtItsStep) {
    CameraManager& camera = *CameraManager::Instance();
    // The drag begins halfway, and the view moves twice as far as the finger does from there.
    const auto panOf = [&](float pixels) {
        camera.MoveToLocation(FocusLocation::IndoorArea, false);
        Input::Current().PointerDown({288, 480});
        Input::Current().PointerMove({288 + pixels / 2, 480});
        Input::Current().PointerMove({288 + pixels, 480});
        Seconds(1.5);
        // Read while the finger is still down, because the release lets the camera settle on a
        // location and would hide how far the drag itself went.
        const float x = Camera::Main()->GetNode().Position().x;
        Input::Current().PointerUp({288 + pixels, 480});
        Frames();
        return x - CameraManager::LocationPosition(FocusLocation::IndoorArea).x;
    };
    std::vector<int> steps;
    camera.NewbieProgressAction = [&](int step) { steps.push_back(step); };

    // The tutorial is still at step 1, where not even a drag towards the kitchen may move the
    // view.
    EXPECT_NEAR(panOf(135), 0, .1f);
    tutorial.step = 4;
    EXPECT_NEAR(panOf(-135), 0, .1f);
    // Of 135 pixels the second half counts, doubled: 67.5 times 2 is 135 pixels, or 10 units at
    // 13.5 pixels each. Dragging right moves the camera left, hence the minus.
    EXPECT_NEAR(panOf(135), -10, .1f);
    EXPECT_EQ(camera.NowLocation(), FocusLocation::Kitchen);
    EXPECT_THAT(steps, testing::ElementsAre(5));
}

}  // namespace
}  // namespace velvaro
