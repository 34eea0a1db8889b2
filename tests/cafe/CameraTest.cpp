/*
 * Drags and taps the screen and checks on which area the camera comes to rest. AfterDrag turns
 * world units into a finger movement, waits for the camera to settle and checks that it stands
 * where the reported area lies.
 */
#include "cafe/Figures.h"
#include "engine/render/Camera.h"

namespace velvaro {
namespace {

using enum FocusLocation;
using figures::LookAt;

constexpr Vec2 kMiddle{288, 480};
constexpr float kPixelsPerUnit = 1024 / 76.f;

FocusLocation AfterDrag(Player& player, Vec2 units, double seconds = .3) {
    // A drag of 8 units is about 108 pixels long, 8 times 1024 / 76.
    player.Drag(kMiddle, kMiddle + units * kPixelsPerUnit, seconds).Wait(1.5);
    const FocusLocation area = CameraManager::Instance()->NowLocation();
    EXPECT_NEAR(Camera::Main()->GetNode().Position().x, CameraManager::LocationPosition(area).x, .01f);
    return area;
}

TEST(AreaCamera, DragsSnapByOneAreaAndSwipesLeadToTheStreetAndBack) {
    Player player{Saves::AfterTutorial()};
    // From indoors, 5 units sideways spring back and 8 move on. Even 21 units from the kitchen
    // lead only to the next area.
    const struct {
        FocusLocation from;
        Vec2 finger;
        double seconds;
        FocusLocation to;
    } cases[] = {
        {IndoorArea, {5, 0}, .3, IndoorArea},  {IndoorArea, {8, 0}, .3, Kitchen},
        {IndoorArea, {-8, 3}, 2, OutdoorArea}, {Kitchen, {-21, 0}, .3, IndoorArea},
        {Kitchen, {15, 0}, .3, Kitchen},       {OutdoorArea, {-15, 0}, .3, OutdoorArea},
        {Kitchen, {0, -20}, .1, OutsideArea},  {IndoorArea, {0, -20}, 1, IndoorArea},
        {OutsideArea, {0, 5}, 1, IndoorArea},  {OutsideArea, {15, 0}, .3, OutsideArea},
    };
    for (const auto& [from, finger, seconds, to] : cases) {
        LookAt(player, from);
        EXPECT_EQ(AfterDrag(player, finger, seconds), to) << EnumName(from) << " by " << finger.x << ", " << finger.y;
    }
    LookAt(player, IndoorArea);
    // Without the stop, 15 units would be more than enough to leave, as 8 already are.
    CameraManager::Instance()->IsStop = true;
    EXPECT_EQ(AfterDrag(player, {15, 0}), IndoorArea);
}

TEST(AreaCamera, TheDoorLeadsOutAndInAlsoAfterItIsReplaced) {
    Player player{Saves::AfterTutorial()};
    player.Data().FacilityInfo().DidChangeSkin(*player.Data().FacilityInfo().Find("L_door_003"));
    LookAt(player, IndoorArea);
    player.Tap("L_door_003");
    EXPECT_EQ(CameraManager::Instance()->NowLocation(), OutsideArea);
    EXPECT_TRUE(player.Sees(player.Data().ProfileData().StoreName()));
    player.Tap("O_building_002");
    EXPECT_EQ(CameraManager::Instance()->NowLocation(), IndoorArea);
}

TEST(AreaCamera, ATallWindowStillShowsAWholeArea) {
    Player player{Saves::AfterTutorial(), {540, 1200}};
    // The size is half the visible height, so 42.2 shows 84.4 units in height and, at 540 by 1200,
    // about 38 in width.
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 42.2f, .05f);
}

}  // namespace
}  // namespace velvaro
