// The lettering above a reward.
#pragma once

namespace velvaro {

struct Sprite;

enum class RewardTitle { RESEARCH_COMPLETE = 1, GET, LEVEL_UP, SUCCESS };

namespace RewardTitleExtension {
const Sprite* GetSprite(RewardTitle title);
}  // namespace RewardTitleExtension

}  // namespace velvaro
