/*
 * Turns a cat into one line of text and back, and reports changes to it by events. Loading keeps
 * what it can read and tells whether the text was intact, so that the caller can store a repaired
 * one. It dresses the cat without events, while Equip raises them.
 */
#include "data/cats/Cat.h"

#include "data/clothes/ClothesData.h"
#include "engine/core/Strings.h"

namespace velvaro {
namespace {

// A stored cat is its serial, name and breed, then its clothes, then its skills.
constexpr size_t kFirstClothesField = 3;
// Each clothes type has its field even when nothing is worn, so the skills start at a fixed place.
// Another clothes type would shift them in every stored cat.
constexpr size_t kFirstSkillField = kFirstClothesField + kClothesTypes.size();
// Leaves room for the serials of the cats still to come.
constexpr int kHighestSerial = 1'000'000'000;

}  // namespace

CatBodyShape Cat::GetCatBodyShape(int number) {
    // 1, 2 and 3 give BIG, PETITE and THIN; 0, 4 or any other number gives NORMAL.
    return number >= 1 && number <= 3 ? static_cast<CatBodyShape>(number) : CatBodyShape::NORMAL;
}

std::optional<int> Cat::ParseSerial(std::string_view text) {
    const auto serial = ParseInt(text);
    // An empty optional compares less than any number, so unreadable text fails the first test.
    return serial >= 0 && serial <= kHighestSerial ? serial : std::nullopt;
}

Cat::Loaded Cat::LoadFromString(std::string_view text, const CatSO& catSO, const ClothesData& clothesData) {
    auto fields = Split(text, SEPARATOR);
    const auto serial = ParseSerial(fields[0]);
    if (!serial) return {};
    bool intact = fields.size() >= kFirstSkillField;
    // Fills a short text up with empty fields, so that the indexes below stay in range.
    if (!intact) fields.resize(kFirstSkillField);

    std::vector<Skill> skills;
    for (const std::string& field : std::span(fields).subspan(kFirstSkillField)) {
        if (const auto skill = Skill::LoadFromString(field)) {
            // A cat without skills is stored with a comma at its end, which reads as one blank
            // field and is no damage.
            skills.push_back(*skill);
        } else if (!Trim(field).empty()) {
            intact = false;
        }
    }

    const CatSOData* breed = FindRow(catSO.Cats, &CatSOData::Id, fields[2]);
    auto cat = std::make_unique<Cat>(*serial, breed ? breed : &catSO.Cats.at(0), std::move(skills));
    cat->SetName(fields[1]);
    cat->PutOnClothes(std::span(fields).subspan(kFirstClothesField, kClothesTypes.size()), clothesData);
    return {std::move(cat), intact && breed};
}

void Cat::SetName(std::string name) {
    std::erase_if(name, [](char c) { return c == SEPARATOR || c == ';'; });
    _name = std::move(name);
}

const AccessoryBase* Cat::Worn(ClothesType type) const {
    const auto worn = _clothes.find(type);
    return worn == _clothes.end() ? nullptr : worn->second;
}

void Cat::Gacha(const CatSOData& breed, std::vector<Skill> skills) {
    _catSOData = &breed;
    _skills = std::move(skills);
    OnCatGacha.Raise(*this);
}

void Cat::Equip(ClothesType type, const AccessoryBase* clothes) {
    const AccessoryBase* old = Worn(type);
    if (old == clothes) return;
    // While OnClothesOff runs, an emptied place already reads as null, but in a swap Worn still
    // gives the old item.
    if (!clothes) _clothes.erase(type);
    if (old) OnClothesOff.Raise(*this, type, *old);
    if (!clothes) return;
    _clothes[type] = clothes;
    OnClothesOn.Raise(*this, type, *clothes);
}

void Cat::PutOnClothes(std::span<const std::string> itemIds, const ClothesData& clothesData) {
    for (size_t i = 0; i < std::min(itemIds.size(), kClothesTypes.size()); ++i) {
        const auto& catalogue = clothesData.DataObjects(kClothesTypes[i]);
        // An unknown item is skipped without marking the cat as damaged.
        if (catalogue.count(itemIds[i])) _clothes[kClothesTypes[i]] = catalogue.at(itemIds[i]);
    }
}

std::string Cat::GetSaveString() const {
    std::vector<std::string> worn, skills;
    for (const ClothesType type : kClothesTypes) worn.push_back(Worn(type) ? Worn(type)->Id : "");
    for (const Skill& skill : _skills) skills.push_back(skill.GetSaveString());
    return fmt::format("{},{},{},{},{}", _serial, _name, _catSOData->Id, Join(worn, ","), Join(skills, ","));
}

}  // namespace velvaro
