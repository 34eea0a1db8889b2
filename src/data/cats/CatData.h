// The player's cats, and the coats and customers met so far. A cat lasts for the run, so a pointer to one stays good.
#pragma once

#include "data/buffs/BuffData.h"
#include "data/cats/Cat.h"
#include "data/customers/CustomerData.h"

namespace velvaro {

// Breeds count as equal when they share a coat, so that a set of them holds each coat once. A missing breed equals only
// another missing one.
struct CatSODataComparer {
    bool operator()(const CatSOData* a, const CatSOData* b) const {
        return a == b || (a && b && a->BodyType == b->BodyType);
    }
    size_t operator()(const CatSOData* breed) const {
        return breed && !breed->BodyType.empty() ? std::hash<std::string>{}(breed->BodyType) : 0;
    }
};

// Ids that have been met, stored in the order in which they first were.
class MetIds {
public:
    // An id that is not known, or met twice, damages the stored list.
    MetIds(std::string_view key, const std::function<bool(std::string_view)>& known);

    bool Contains(std::string_view id) const { return std::ranges::count(_ids, id) > 0; }
    const std::vector<std::string>& Ids() const { return _ids; }
    void Add(std::string_view id);

private:
    std::string_view _key;
    std::vector<std::string> _ids;
};

class CatData : public BuffData {
public:
    static constexpr std::string_view KEY = "CatData";
    static constexpr std::string_view UNIQUE_CAT_BODY_KEY = "UNIQUE_CAT_BODY_KEY";
    static constexpr std::string_view UNIQUE_CUSTOMER_KEY = "UNIQUE_CUSTOMER_KEY";
    static constexpr char SEPARATOR = ';';

    CatData(const ClothesData& clothesData, const CustomerData& customerData);

    // A re-rolled cat moves to the end.
    const std::vector<Cat*>& Cats() const { return _cats; }
    Cat* GetCat(int serial) const;
    const std::vector<CatSOData>& CatSODataList() const { return _catSO.Cats; }
    const AccessoryBreed* GetCatBody(std::string_view color) const;

    // Draws a breed from the draw type; null when the drawn id names none.
    const CatSOData* GetCatSOData(std::string_view gachaCat) const;
    // A breed given to these is a row of CatSODataList.
    Cat& GetNewCat(std::string_view gachaCat) { return RouletteCat(gachaCat, nullptr); }
    Cat& GetNewCat(const CatSOData& breed) { return RouletteCat(breed, nullptr); }
    // Gives the cat a new breed, skills and name. It keeps its serial, clothes and job.
    Cat& GachaNewCat(Cat& cat, std::string_view gachaCat) { return RouletteCat(gachaCat, &cat); }
    Cat& GachaNewCat(Cat& cat, const CatSOData& breed) { return RouletteCat(breed, &cat); }
    // The player owns it only once it has been re-rolled.
    Cat& GetGachaTutorialCat();
    // Puts a plain cat in the place of one that the stored text has lost.
    void ReplaceLostCat(int serial);
    void SaveCats();

    const MetIds& UniqueCatsBody() const { return _uniqueCatsBody; }
    const MetIds& UniqueCustomers() const { return _uniqueCustomers; }
    void AddUniqueCustomer(std::string_view customerId) { _uniqueCustomers.Add(customerId); }

    void RefreshSkillBuff() override;

    // The events of every cat.
    Signal<Cat&> OnCatGacha;
    Signal<Cat&, ClothesType, const AccessoryBase&> OnCatClothesOn;
    Signal<Cat&, ClothesType, const AccessoryBase&> OnCatClothesOff;

private:
    Cat& RouletteCat(std::string_view gachaCat, Cat* cat);
    Cat& RouletteCat(const CatSOData& breed, Cat* cat);
    Cat& Keep(std::unique_ptr<Cat> cat);
    bool LoadCats(const ClothesData& clothesData);

    CatSO _catSO = ResourcesLoadSO<CatSO>();
    ColorSO _colorSO = ResourcesLoadSO<ColorSO>();
    const std::vector<std::string> CAT_NAMES = LoadCatNames();
    std::vector<std::unique_ptr<Cat>> _everyCat;
    std::vector<Cat*> _cats;
    int _lastSerial = 0;
    MetIds _uniqueCatsBody;
    MetIds _uniqueCustomers;
};

}  // namespace velvaro
