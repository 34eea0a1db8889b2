// The cat picker, and the star and skill rows that the screens about cats share.
#include "engine/scene/Template.h"
#include "screens/common/Employee.h"
#include "screens/common/EmployeeLayer.h"
#include "screens/common/SkillIcon.h"
#include "screens/common/SkillIconSet.h"
#include "support/app/Player.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// The layer loads over several frames, so the player has to run until the task is done. The picker
// belongs to the pushed layer, and the reference is good only while that layer exists.
UI::Employee& OpenPicker(Player& player) {
    Task<Ref<Node>> opening = PushScene::LoadPushLayerAndPush("UILayer/EmployeeLayer");
    player.Until([&] { return opening.IsDone(); });
    auto& picker = opening.Result()->Require<UI::Employee>();
    player.Wait(.5);
    return picker;
}

std::string CellOf(const Cat& cat) {
    return fmt::format("Cat{}", cat.Serial());
}

// One sign for each star that shows.
std::string Look(const Node& row) {
    std::string look;
    for (const Image* star : row.GetAllInChildren<Image>()) {
        // A star that was taken away can still be among the children until its destruction is
        // carried out, so it is not counted.
        if (!star->GetNode().IsBeingDestroyed()) look += star->ShownSprite() == Sprite::Find("ui_star_lit") ? '*' : '.';
    }
    return look;
}

TEST(CatPicker, GivesTheChosenCatOrNoneWhenClosed) {
    Player player{Saves::AllFeaturesOpen()};
    Cat& idle = player.Data().CatData().GetNewCat("Cat");
    Task<Cat*> choice = OpenPicker(player).SelectOne(true);
    EXPECT_THAT(player.Texts(), testing::Contains("服務生").Times(1));
    player.Tap(CellOf(idle));
    ASSERT_TRUE(choice.IsDone());
    EXPECT_EQ(choice.Result(), &idle);
    // With true, choosing a cat also closes the picker.
    EXPECT_TRUE(PushScene::Instance()->Layers().empty());

    UI::Employee& picker = OpenPicker(player);
    choice = picker.SelectOne(true);
    bool& inTutorial = picker.GetNode().Require<EmployeeLayer>().IsTutorial;
    // While this flag is set, neither the back key nor the close button ends the choice.
    inTutorial = true;
    player.Back().Tap("CloseButton");
    ASSERT_FALSE(choice.IsDone());
    inTutorial = false;
    player.Back().Wait(.2);
    ASSERT_TRUE(choice.IsDone());
    // Closing completes the task with a null cat, so whoever awaits the choice is not left
    // waiting.
    EXPECT_EQ(choice.Result(), nullptr);
}

TEST(CatPicker, ExtraCellsFollowTheCatsAndAreNoChoice) {
    // Declared before the player, and so destroyed after it, because the picker is given its
    // address.
    struct TwoMore : UI::IEmployeeExtra {
        int ExtraSlots() const override { return 2; }
        void ExtraAction(int extraIndex) override { tapped.push_back(extraIndex); }
        std::vector<int> tapped;
    } extra;
    Player player{Saves::AllFeaturesOpen()};
    UI::Employee& picker = OpenPicker(player);
    picker.SetExtra(&extra);
    // The cells are filled after SetExtra, so that the two extra ones are among them.
    picker.SetData();
    const Task<Cat*> choice = picker.SelectOne(false);
    player.Tap("Extra1").Tap("Extra0");
    EXPECT_THAT(extra.tapped, ElementsAre(1, 0));
    EXPECT_FALSE(choice.IsDone());
    player.Tap(CellOf(*player.Data().CatData().Cats().front()));
    // With false the picker stays open after the choice, and its extra cells can still be tapped.
    EXPECT_TRUE(choice.IsDone() && player.CanTap("Extra0"));
}

TEST(StarRow, ShrinksGrowsAndLightsStarsInTurn) {
    Player player{Saves::AfterTutorial()};
    Node& row = Instantiate("Prefabs/Common/UI/StarLevel", PushScene::Instance()->GetNode());
    auto& stars = row.Require<StarLevel>();
    stars.SetMax(3);
    stars.SetVal(7);
    // A value above the maximum lights every star there is and adds none: 7 of 3 shows three.
    EXPECT_EQ(Look(row), "***");
    stars.SetMax(0);
    EXPECT_EQ(Look(row), "");
    stars.SetMax(5);
    stars.SetVal(3);
    EXPECT_EQ(Look(row), "***..");

    stars.AddStarAnimation(4);
    player.Wait(.2);
    EXPECT_EQ(Look(row), "****.");
    player.Wait(.2);
    EXPECT_EQ(Look(row), "*****");
    // The animation lights one more star at each look but changes only the picture; the value
    // stays at 3.
    EXPECT_EQ(stars.Val(), 3);
}

TEST(SkillRow, ShowsEachSkillsLevelAndAsManySkillsAsItHasRoomFor) {
    Player player{Saves::AfterTutorial()};
    const auto& [id, pool] = *player.Data().AffixData().DataObjects().begin();
    Node& row = Instantiate("Prefabs/Common/UI/SkillIconSet", PushScene::Instance()->GetNode());
    const auto levels = [&](std::vector<Skill> skills, bool showStar) {
        row.Require<SkillIconSet>().SetSkills(skills, showStar);
        std::vector<std::string> looks;
        for (const SkillIcon* icon : row.GetAllInChildren<SkillIcon>()) {
            // At full level a sign of its own takes the place of the stars.
            looks.push_back(icon->GetNode().Find("FullLevel")->ActiveSelf() ? "full"
                                                                            : Look(*icon->GetNode().Find("StarLevel")));
        }
        return looks;
    };
    // The second of the pool shows two stars and the tenth is full. The made-up 123 matches no
    // level and shows none, and the fourth skill finds no room.
    EXPECT_THAT(levels({pool[1], pool[9], {pool[0].Id, 123}, pool[0]}, true), ElementsAre("**", "full", ""));
    // Without showStar even a full level gets neither sign nor stars.
    EXPECT_THAT(levels({pool[9]}, false), ElementsAre(""));
    EXPECT_THAT(levels({}, true), ElementsAre());
}

}  // namespace
}  // namespace velvaro
