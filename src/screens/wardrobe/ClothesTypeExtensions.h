// What the kinds of clothes are called on tabs.
#pragma once

#include <string>

#include "data/tables/ClothesTables.h"

namespace velvaro::ClothesTypeExtensions {

inline std::string GetChineseName(ClothesType type) {
    switch (type) {
        case ClothesType::Head: return "頭飾";
        case ClothesType::Clothing: return "服飾";
        case ClothesType::Face: return "臉飾";
        case ClothesType::Back: return "背飾";
        case ClothesType::Accessory: return "配件";
    }
    return "";
}

}  // namespace velvaro::ClothesTypeExtensions
