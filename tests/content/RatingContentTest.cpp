// The star-rating and story screens have what their code names, and room for what the tables hold.
#include "content/TableContentTest.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/SkeletonData.h"

namespace velvaro {
namespace {

using RatingContent = TableContentTest;

TEST_F(RatingContent, EveryLevelHasEnoughStars) {
    const auto screen = LoadDetached("Prefabs/UILayer/StarRatingLayer");
    for (const StarLevelInfoDetail& level : ResourcesLoadSO<StarLevelSO>().infos)
        EXPECT_TRUE(screen->Search(fmt::format("Star{}", level.Level))) << level.Name;
}

TEST_F(RatingContent, ChestsHaveEveryLook) {
    for (const char* look : {"gift_B_01", "gift_B_02", "gift_B_03", "gift_R_01", "gift_R_02", "gift_R_03"})
        EXPECT_TRUE(SkeletonData::Load("Skeletons/StoryChest").FindAnimation(look)) << look;
}

}  // namespace

}  // namespace velvaro
