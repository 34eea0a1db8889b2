/*
 * Maps a title to the name of its lettering and loads that picture from the game's UI sprites.
 */
#include "screens/rewards/RewardTitle.h"

#include "data/common/GameItemLoader.h"

namespace velvaro {
namespace {

std::string_view SpriteName(RewardTitle title) {
    switch (title) {
        case RewardTitle::RESEARCH_COMPLETE: return "W_develop";
        case RewardTitle::GET: return "W_get";
        case RewardTitle::LEVEL_UP: return "W_level_up";
        case RewardTitle::SUCCESS: return "W_success";
    }
    // Reached only by a value outside the enumeration, such as 0, since the titles start at 1.
    return "no";
}

}  // namespace

const Sprite* RewardTitleExtension::GetSprite(RewardTitle title) {
    return GameItemLoader::LoadGameUISprite(SpriteName(title));
}

}  // namespace velvaro
