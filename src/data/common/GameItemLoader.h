// Pictures by name, from the atlases that the cafe loads. A missing one gives a placeholder and a warning.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace velvaro {

struct Sprite;

namespace GameItemLoader {

// The scale of food pictures in the cafe, and what the interface divides their size by.
constexpr Vec2 FoodScale{.16f, .16f};
constexpr float PixelPerUnitDiffRatio = 6.25f;

// Loading an atlas again changes nothing.
void LoadSlotAtlas(std::string_view atlasName);
void LoadStoryCatAtlas(std::string_view atlasName);
void LoadFoodAtlas(std::string_view atlasName);
void LoadGameUIAtlas(std::string_view atlasName);
void LoadGameIconAtlas(std::string_view atlasName);

const Sprite* LoadFoodSprite(std::string_view spriteName);
const Sprite* LoadMergeItemSprite(std::string_view fragmentId, int level);
const Sprite* LoadMergeItemSprite(int fragmentId, int level);
const Sprite* LoadStoryRoleSprite(std::string_view spriteName);
const Sprite* LoadGameUISprite(std::string_view spriteName);
const Sprite* LoadGameIconSprite(std::string_view spriteName);
const Sprite* LoadSlotAttachmentSprite(std::string_view slotName, std::string_view spriteName);
const Sprite* LoadErrorImageSprite();

}  // namespace GameItemLoader
}  // namespace velvaro
