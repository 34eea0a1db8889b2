/*
 * Checks furniture in the running cafe, the stored layout of the pieces and the build grid. The
 * cafe tests change skins through the catalogue, or raise its signal by hand, and then look at the
 * scene, the table list and the walkable cells. The layout and grid tests need no Player: they
 * build just the object they examine on the engine fixture.
 */
#include "cafe/Figures.h"
#include "cafe/facilities/FacilityItemManager.h"
#include "cafe/facilities/FacilityPrefabsLayout.h"
#include "cafe/grid/GridDataManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

TEST(FacilityPieces, EveryVariantTakesThePlaceOfTheOneBefore) {
    Player player{Saves::AfterTutorial()};
    FacilityInfo& catalogue = player.Data().FacilityInfo();
    for (FacilityData* facility : catalogue.List()) {
        if (Contains(facility->Type(), "吧台椅子")) continue;
        // The list holds several variants of one type, so each pass puts a piece where the
        // previous variant stood. The lookup by type must then return the new ID.
        catalogue.DidChangeSkin(*facility);
        player.Frames(1);
        const auto* piece =
            GameManager::Instance()->FacilityItemManager->GetFacilityItem<FacilityItem>(facility->Type());
        ASSERT_TRUE(piece) << facility->Id();
        EXPECT_EQ(piece->ID, facility->Id());
        EXPECT_EQ(piece->Type, facility->Type());
    }
    // The total shows that replaced pieces are really gone; any left behind would raise it above
    // 29.
    EXPECT_EQ(player.Find("Cafe/Facilities")->Children().size(), 29u);
    EXPECT_EQ(GameManager::Instance()->TableManager->TableCount(), 6);
}

TEST(FacilityPieces, ANewPieceBouncesInAndThenBlocksTheWay) {
    Player player{Saves::AfterTutorial()};
    player.Data().FacilityInfo().DidChangeSkin(*player.Data().FacilityInfo().Find("L_fourtable_001"));
    const Node& piece = *player.Find("L_fourtable_001");
    const Node& anchor = *piece.Find("AnchorRoot");
    // A point .7 above the piece's own position, inside the area that it blocks once it has
    // settled.
    const Vec2 middle = piece.Position() + Vec2(0, .7f);
    EXPECT_FLOAT_EQ(anchor.Scale().x, .7f);
    // The new piece is in the scene at once but does not block yet. The same point is asked again
    // after the bounce, when it must be closed.
    EXPECT_TRUE(NavigationGrid::Instance()->Graph().IsWalkable(middle));
    player.Wait(.125);
    // An eighth of a second in, the scale has shot past its final size: it runs from .7 over about
    // 1.09 to 1.
    EXPECT_NEAR(anchor.Scale().x, 1.09f, .01f);
    EXPECT_TRUE(player.Find("L_fourtable_001/ChangeEffect"));
    player.Wait(2);
    EXPECT_FLOAT_EQ(anchor.Scale().x, 1);
    EXPECT_FALSE(player.Find("L_fourtable_001/ChangeEffect"));
    EXPECT_FALSE(NavigationGrid::Instance()->Graph().IsWalkable(middle));
}

TEST(FacilityPieces, AVariantWithoutATemplateIsPassedOver) {
    Player player{Saves::AfterTutorial()};
    FacilityData unknown({.id = "L_twotable1_999", .type = "雙人桌椅1"});
    // Raised directly, because the catalogue has no such entry. The table already standing has to
    // stay, and the log has to name the variant.
    player.Data().FacilityInfo().OnChangeSkin.Raise(unknown);
    player.Frames(5);
    EXPECT_TRUE(player.log.Has("L_twotable1_999 has no template"));
    EXPECT_EQ(figures::FirstTable().ID, "L_twotable1_001");
}

using FacilityLayoutTool = EngineTest;

TEST_F(FacilityLayoutTool, WritesTheLayoutThatTheGameShips) {
    const TempFolder folder;
    const auto arrangement = LoadDetached(FacilityPrefabsLayout::kTemplate);
    auto& tool = arrangement->Require<FacilityPrefabsLayout>();
    tool.SaveData(folder.Path());
    // Emptied between saving and loading, so the comparison can only succeed with what was read
    // back from the folder.
    tool.facilityItemTransDatas.clear();
    tool.LoadData(folder.Path());
    EXPECT_EQ(FacilityLayoutToJson(tool.facilityItemTransDatas),
              Trim(Resources::ReadText(FacilityItemData::kLayoutPath, ".json")))
        << "run velvaro-layout save";
}

using BuildGrid = EngineTest;

TEST_F(BuildGrid, HasNoCellsOutsideItsBoundsAndReportsChangesInside) {
    auto& manager = Make("GridDataManager: {}").Require<GridDataManager>();
    auto& grid = *manager.grids;
    std::vector<std::pair<int, int>> changes;
    grid.OnGridObjectChanged.Connect(&manager, [&](auto&, int x, int y) { changes.emplace_back(x, y); });

    EXPECT_FALSE(grid.GetGridObject(Vec2(-.5f, 3)) || grid.GetGridObject(0, 32));
    // Column 37 lies outside the grid. The write must change nothing and report nothing, which is
    // why the list at the end holds one change only.
    grid.SetGridObject(37, 0, {grid, 37, 0});
    // Positions are rounded down to their cell: (36.9, 2.1) falls into column 36, row 2.
    auto& cell = *grid.GetGridObject(Vec2(36.9f, 2.1f));
    cell.SetPlacedObject("stool");
    EXPECT_FALSE(cell.CanBuild());
    EXPECT_EQ(cell.ToString(), "36, 2\nstool");
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(36, 2)));
}

}  // namespace
}  // namespace velvaro
