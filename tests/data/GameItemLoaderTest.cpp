/*
 * Checks that a picture comes from the atlas that was asked, with a placeholder and a warning
 * where it is missing. A portrait's name is taken from the loaded atlas itself, then looked up
 * among the portraits, where it is found, and among the food, where it is not.
 */
#include "data/common/GameItemLoader.h"

#include "engine/render/Sprite.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using Pictures = EngineTest;

TEST_F(Pictures, AreFoundInTheirOwnAtlasOrGiveThePlaceholder) {
    GameItemLoader::LoadStoryCatAtlas("StoryCat_Base_V1");
    const auto portraits = Sprite::AllIn("Cat/Atlas/StoryCat_Base_V1");
    ASSERT_FALSE(portraits.empty());
    const std::string& name = portraits.front()->name;
    EXPECT_EQ(GameItemLoader::LoadStoryRoleSprite(name), portraits.front());
    EXPECT_EQ(GameItemLoader::LoadFoodSprite(name), &Sprite::Require("Common/MissingFood"));
    // 9 and 1 are joined into the name PIC_food_91, which the warning has to repeat.
    EXPECT_EQ(GameItemLoader::LoadMergeItemSprite(9, 1), &Sprite::Require("Common/MissingImage"));
    EXPECT_THAT(log.Lines(Log::Level::Warning),
                ElementsAre("有缺食物圖片 ID編號:" + name, "GameUIAtlas內沒有這張合併素材圖片 ID編號:PIC_food_91"));
}

}  // namespace
}  // namespace velvaro
