// One cat: its breed, skills, name and what it wears.
#pragma once

#include <map>

#include "data/tables/CatTables.h"
#include "engine/core/Signal.h"

namespace velvaro {

class ClothesData;

enum class CatBodyShape { NORMAL, BIG, PETITE, THIN };

class Cat : public Object {
public:
    static constexpr char SEPARATOR = ',';

    struct Loaded {
        // Null when not even the serial could be read.
        std::unique_ptr<Cat> cat;
        bool intact = false;
    };

    static CatBodyShape GetCatBodyShape(int number);
    // Empty for a text that no owned cat can have as its serial.
    static std::optional<int> ParseSerial(std::string_view text);
    // An unknown breed reads as the table's first; unknown clothes and unreadable skills are left out.
    static Loaded LoadFromString(std::string_view text, const CatSO& catSO, const ClothesData& clothesData);

    Cat(int serial, const CatSOData* breed, std::vector<Skill> skills)
        : _serial(serial), _catSOData(breed), _skills(std::move(skills)) {}

    int Serial() const { return _serial; }
    const std::string& Name() const { return _name; }
    // Leaves out the separators of the stored text, which would corrupt every cat.
    void SetName(std::string name);
    const std::vector<Skill>& Skills() const { return _skills; }
    // Empty places have no entry.
    const std::map<ClothesType, const AccessoryBase*>& Clothes() const { return _clothes; }
    const AccessoryBase* Worn(ClothesType type) const;

    virtual std::string Breed() const { return _catSOData->Name; }
    virtual std::string Description() const { return _catSOData->Description; }
    virtual std::string BodyType() const { return _catSOData->BodyType; }
    virtual CatBodyShape BodyShape() const { return GetCatBodyShape(_catSOData->BodyShape); }

    void Gacha(const CatSOData& breed, std::vector<Skill> skills);
    // Null empties the place. Stores nothing, and does not ask whether another cat wears the item.
    void Equip(ClothesType type, const AccessoryBase* clothes);
    // One id for each ClothesType; raises no event.
    void PutOnClothes(std::span<const std::string> itemIds, const ClothesData& clothesData);
    std::string GetSaveString() const;

    Signal<Cat&> OnCatGacha;
    Signal<Cat&, ClothesType, const AccessoryBase&> OnClothesOff;
    Signal<Cat&, ClothesType, const AccessoryBase&> OnClothesOn;

private:
    int _serial;
    const CatSOData* _catSOData;
    std::vector<Skill> _skills;
    std::string _name;
    std::map<ClothesType, const AccessoryBase*> _clothes;
};

}  // namespace velvaro
