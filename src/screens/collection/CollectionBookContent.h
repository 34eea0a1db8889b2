// The entries of the collection book, and the groups that its tabs show.
#pragma once

#include <string>
#include <vector>

#include "data/menu/OrderMenuData.h"

namespace velvaro {

enum class CollectionBookGroup { Cat, Clothes, Carte };
enum class CollectionCatGroup { Employe, Customer };

struct CollectionBookContent {
    CollectionBookGroup group{};
    CollectionCatGroup catGroup{};
    // An employee's coat has none.
    std::string id{};
    std::string name;
    std::string describe;
    std::string bodyType{};
    int bodyShape = 0;
    // Not collected yet.
    bool locked = true;
};

using CollectionBookContents = std::vector<CollectionBookContent>;

// Each is empty for a value outside its enumeration.
namespace CollectionBookGroupExtensions {

std::string GetChineseName(CollectionBookGroup group);
std::string GetChineseName(CollectionCatGroup group);
std::string GetChineseName(OrderMenuGroup group);
std::string GetImageName(CollectionBookGroup group);

}  // namespace CollectionBookGroupExtensions

}  // namespace velvaro
