// What the merge board shares with the rest of the game: the research materials, and the queue of items that were
// found in the cafe and wait for a cell. Nothing is cached; every call reads the stored settings.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace velvaro {

class OrderMenuDetailData;

namespace MergeStore {

constexpr int ROW_COUNT = 7;
constexpr int COLUMN_COUNT = 6;
// Kinds count from 1: FRUIT, TEA, CEREAL.
constexpr int MAX_ITEM_KIND = 3;
// An item that reaches this level leaves the board as a material.
constexpr int MAX_ITEM_LEVEL = 5;
constexpr std::string_view EMPTY_ITEM_STRING = "00";

constexpr std::string_view KEY_NEW = "MERGE_NEW";
constexpr std::string_view KEY_FRAGMENTS = "MERGE_FRAGMENT2";
constexpr std::string_view KEY_MATERIALS = "MERGE_MATERIAL";
constexpr std::string_view KEY_FULL_TIME = "MERGE_TIME";
constexpr std::string_view KEY_TUTORIAL = "MERGE_TUTORIAL";

using Materials = std::array<int, MAX_ITEM_KIND>;

Materials GetMaterials();
// -1 for a text that names no material.
int GetMaterialId(std::string_view materialString);
// These two never take a count below 0. The second answers with GetMaterialId.
void AddMaterial(int materialId, int number);
int AddMaterial(std::string_view materialString, int number);
void AddMaterailSet(int number);
// Adds to one of the kinds that the player has least of, and tells which.
int AddLeastMaterial(int value);
// Raised after every change of the counts.
Signal<>& OnMaterialsChanged();

bool IsEnoughResearchMaterials();
// Spends one of each kind on a recipe; null when one is lacking.
OrderMenuDetailData* ResearchFood();

// The board's cells in order, as many as it has; those that a shorter stored list lacks are empty.
std::vector<std::string> ReadCells();
// The items that wait for a cell, oldest first.
std::vector<std::string> ReadQueue();

struct Fragment {
    int fragmentId = 0;
    int level = 0;
};

Fragment GetRandomFragmentInfo();
// False when the stored board has no cell left for it.
bool AddFragment(int fragmentId, int level);
bool AddRandomFragment(int& fragmentId, int level);

// Forgets all but the tutorial's flag, without telling the server.
void DeleteAllSave();

}  // namespace MergeStore
}  // namespace velvaro
