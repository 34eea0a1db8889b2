// The five catalogues of clothes, their level steps and the prices of the wardrobe's extra cat places.
#pragma once

#include <array>

#include "data/tables/SkillTables.h"

namespace velvaro {

// The places on a cat that hold one item each.
enum class ClothesType { Head, Clothing, Face, Back, Accessory };
constexpr std::array kClothesTypes{ClothesType::Head, ClothesType::Clothing, ClothesType::Face, ClothesType::Back,
                                   ClothesType::Accessory};

// Selects the skeleton slots that an item fills.
// clang-format off
enum class AccessoryType {
    Headpiece1, Headpiece2, Headpiece3, Headpiece4, Headpiece5,
    Clothing1, Clothing2, Clothing3, Clothing4, Clothing5, Clothing6, Clothing7, Clothing8, Clothing9, Clothing10,
    FaceAccessory1, FaceAccessory2, FaceAccessory3,
    BackAccessory1, BackAccessory2, BackAccessory3, BackAccessory4, BackAccessory5,
    Accessories1, Accessories2,
};
// clang-format on

// The base of the clothes items, and by itself the row of a cat's coat.
struct AccessoryBreed {
    static void Describe(Schema<AccessoryBreed>& s);

    std::string Id;
    std::string Type;
    std::string Name;
};

struct AccessoryBase : AccessoryBreed {
    static void Describe(Schema<AccessoryBase>& s);
    virtual ~AccessoryBase() = default;
    virtual bool HidesEars() const { return false; }
    virtual bool HidesTail() const { return false; }

    velvaro::AccessoryType AccessoryType{};
    std::string SkillID;
    // The item has separate art for each body shape.
    bool IsMultiShape = false;
    std::string Description;

    // The player's state, which only ClothesData changes. Level 0 is not yet obtained.
    int Level = 0;
    // Fragments gathered, and fragments needed for the next level.
    std::array<int, 2> Progress{};
    velvaro::Skill Skill;
};

struct AccessoryHead : AccessoryBase {
    static void Describe(Schema<AccessoryHead>& s);
    bool HidesEars() const override { return !ShowEar; }

    bool ShowEar = false;
};

struct AccessoryBack : AccessoryBase {
    static void Describe(Schema<AccessoryBack>& s);
    bool HidesTail() const override { return !ShowTail; }

    bool ShowTail = false;
};

struct ClothingLevelDetail {
    static void Describe(Schema<ClothingLevelDetail>& s);

    std::string SkillID;
    int Level = 0;
    float SkillValue = 0;
    // Fragments needed to leave this level.
    int UpgradeCost = 0;
};

struct ClothingLevel {
    static void Describe(Schema<ClothingLevel>& s);

    std::string SkillID;
    // Indexed by level.
    std::vector<ClothingLevelDetail> Details;
};

struct DressUp {
    static void Describe(Schema<DressUp>& s);

    int Cost = 0;
    std::string GachaCat;
};

struct HeadSO : CommonSO {
    std::vector<AccessoryHead> Head;
};
struct ClothesSO : CommonSO {
    std::vector<AccessoryBack> Clothes;
};
struct FaceSO : CommonSO {
    std::vector<AccessoryBase> Faces;
};
struct BackSO : CommonSO {
    std::vector<AccessoryBack> Backs;
};
struct AccessorySO : CommonSO {
    std::vector<AccessoryBase> Accessories;
};
struct ClothingLevelSO : CommonSO {
    std::vector<ClothingLevel> Levels;
};
struct DressUpSO : CommonSO {
    std::vector<DressUp> Expansion;
};

}  // namespace velvaro
