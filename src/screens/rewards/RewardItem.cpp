/*
 * Builds the item lists that RewardGeneric can show, pairing each picture with its scale, its
 * label and the button it flies to.
 */
#include "screens/rewards/RewardItem.h"

#include "data/common/GameItemLoader.h"
#include "data/merge/MergeStore.h"

namespace velvaro {
namespace {

RewardItem Material(std::string_view materialId, int count) {
    return {GameItemLoader::LoadMergeItemSprite(materialId, MergeStore::MAX_ITEM_LEVEL), 1, fmt::format("x{}", count),
            MainGameButton::Synthesis};
}

}  // namespace

std::vector<RewardItem> RewardItem::AddMoney(int addNum) {
    return {{GameItemLoader::LoadGameUISprite("PIC_gameicon_03"), 8, std::to_string(addNum), MainGameButton::Coin}};
}

std::vector<RewardItem> RewardItem::AddGachaTicket(int addNum) {
    return {{GameItemLoader::LoadGameUISprite("div_ticket"), 4, fmt::format("x{}", addNum), MainGameButton::Gacha}};
}

std::vector<RewardItem> RewardItem::AddMaterailSet(int addNum) {
    std::vector<RewardItem> items;
    // Kinds count from 1 up to and including MAX_ITEM_KIND, and the number itself serves as the
    // material id. Each kind gets the full addNum, not a share: with addNum 2 every label reads
    // x2.
    for (int kind = 1; kind <= MergeStore::MAX_ITEM_KIND; ++kind)
        items.push_back(Material(std::to_string(kind), addNum));
    return items;
}

std::vector<RewardItem> RewardItem::AddMaxLevelMaterial(std::string_view materialId, int addNum) {
    return {Material(materialId, addNum)};
}

}  // namespace velvaro
