/*
 * Fills sprite caches from atlases and answers lookups by name from them. Each Load function adds
 * an atlas to one cache, and the matching getters search that cache alone, so the atlas has to be
 * loaded before its pictures are asked for. The caches live in one object obtained through
 * ForTheRun. A name that is not found is logged and answered with a placeholder from the common
 * folder.
 */
#include "data/common/GameItemLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/render/Sprite.h"

namespace velvaro::GameItemLoader {
namespace {

constexpr std::string_view COMMON_PATH = "Common";
constexpr std::string_view SLOT_ATLAS_PATH = "Cat/Atlas";
constexpr std::string_view FOOD_ATLAS_PATH = "Food/Atlas";
constexpr std::string_view GAMEUI_ATLAS_PATH = "UI/Atlas";
constexpr std::string_view kMissingImage = "MissingImage";
constexpr std::string_view kMissingFood = "MissingFood";

const Sprite* LoadPlaceholder(std::string_view name) {
    return Sprite::Find(fmt::format("{}/{}", COMMON_PATH, name));
}

class SpriteCache {
public:
    void Load(std::string_view folder, std::string_view atlasName) {
        // A name already present keeps its first sprite, so when two atlases of one cache share a
        // name, the one loaded earlier wins.
        for (const Sprite* sprite : Sprite::AllIn(fmt::format("{}/{}", folder, atlasName)))
            _sprites.emplace(sprite->name, sprite);
    }

    const Sprite* Get(std::string_view name, std::string_view warning,
                      std::string_view placeholder = kMissingImage) const {
        if (const auto found = _sprites.find(name); found != _sprites.end()) return found->second;
        Log::Warning("{}{}", warning, name);
        return LoadPlaceholder(placeholder);
    }

private:
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, const Sprite*, std::less<>> _sprites;
};

struct Caches {
    // Slot and story sprites come from the same folder, as do interface and icon sprites, but
    // separate caches keep equal names from hiding each other.
    SpriteCache SlotSprites, StoryCatSprites, FoodSprites, GameUISprites, GameIconSprites;
};

Caches& Cached() {
    return ForTheRun<Caches>();
}

}  // namespace

void LoadSlotAtlas(std::string_view atlasName) {
    Cached().SlotSprites.Load(SLOT_ATLAS_PATH, atlasName);
}

void LoadStoryCatAtlas(std::string_view atlasName) {
    Cached().StoryCatSprites.Load(SLOT_ATLAS_PATH, atlasName);
}

void LoadFoodAtlas(std::string_view atlasName) {
    Cached().FoodSprites.Load(FOOD_ATLAS_PATH, atlasName);
}

void LoadGameUIAtlas(std::string_view atlasName) {
    Cached().GameUISprites.Load(GAMEUI_ATLAS_PATH, atlasName);
}

void LoadGameIconAtlas(std::string_view atlasName) {
    Cached().GameIconSprites.Load(GAMEUI_ATLAS_PATH, atlasName);
}

const Sprite* LoadFoodSprite(std::string_view spriteName) {
    return Cached().FoodSprites.Get(spriteName, "有缺食物圖片 ID編號:", kMissingFood);
}

const Sprite* LoadMergeItemSprite(std::string_view fragmentId, int level) {
    // Id and level are joined without a separator: id 12 at level 3 gives "PIC_food_123", as id 1
    // at level 23 would.
    return Cached().GameUISprites.Get(fmt::format("PIC_food_{}{}", fragmentId, level),
                                      "GameUIAtlas內沒有這張合併素材圖片 ID編號:");
}

const Sprite* LoadMergeItemSprite(int fragmentId, int level) {
    return LoadMergeItemSprite(std::to_string(fragmentId), level);
}

const Sprite* LoadStoryRoleSprite(std::string_view spriteName) {
    return Cached().StoryCatSprites.Get(spriteName, "GameUIAtlas內沒有這張圖片:");
}

const Sprite* LoadGameUISprite(std::string_view spriteName) {
    return Cached().GameUISprites.Get(spriteName, "GameUIAtlas內沒有這張圖片:");
}

const Sprite* LoadGameIconSprite(std::string_view spriteName) {
    return Cached().GameIconSprites.Get(spriteName, "GameIconAtlas內沒有這張圖片:");
}

// The slot name plays no part in the lookup, so sprite names must be unique across all slot
// atlases.
const Sprite* LoadSlotAttachmentSprite(std::string_view, std::string_view spriteName) {
    return Cached().SlotSprites.Get(spriteName, "Atlas內沒有這張圖片:");
}

const Sprite* LoadErrorImageSprite() {
    return LoadPlaceholder(kMissingImage);
}

}  // namespace velvaro::GameItemLoader
