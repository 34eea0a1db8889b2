/*
 * Loads, draws and stores the player's cats, and keeps the lists of body types and customers
 * already met. _everyCat owns the cats, while _cats points to those that are stored and counted
 * for the modifiers. A new cat passes through Keep, which takes ownership and relays its events. A
 * draw ends in SaveCats, which also refreshes the modifiers.
 */
#include "data/cats/CatData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

// The game never empties a list once it has written one, so an empty text is damage; a list that a repair leaves empty
// is stored as none, as before anything was met.
void StoreList(std::string_view key, const std::vector<std::string>& pieces) {
    if (pieces.empty())
        StoredSettings::DeleteKey(key);
    else
        SavedPrefsEx::SetString(key, Join(pieces, {&CatData::SEPARATOR, 1}));
    StoredSettings::Save();
}

std::vector<Skill> DrawSkills(const CatSOData& breed) {
    std::vector<const Skill*> pools;
    // Here a Skill holds a pool's id and its chance. Each pool is rolled on its own, so a cat may
    // get several skills or none: a chance of 0.3 is met by a roll of 0.2 and missed by 0.5.
    for (const Skill& chance : breed.AffixWeights) {
        if (Random::Range(0.f, 1.f) < chance.Value) pools.push_back(&chance);
    }
    std::vector<Skill> skills;
    for (const Skill* pool : pools) {
        if (const Skill* skill = DataModal::Instance().AffixData().Roulette(pool->Id)) skills.push_back(*skill);
    }
    return skills;
}

}  // namespace

MetIds::MetIds(std::string_view key, const std::function<bool(std::string_view)>& known) : _key(key) {
    // The game adds an id only once, and only one that its tables know.
    const auto read = [&] {
        _ids.clear();
        if (!StoredSettings::HasKey(key)) return true;
        bool sound = true;
        for (const std::string& id : Split(StoredSettings::GetString(key), CatData::SEPARATOR)) {
            // Must come before the id is added, or each id would count as its own duplicate. For
            // a, b, a the list keeps a and b, and the text counts as damaged.
            sound = sound && known(id) && !Contains(id);
            if (known(id) && !Contains(id)) _ids.push_back(id);
        }
        return sound;
    };
    if (!Stored::Checked(key, read)) StoreList(_key, _ids);
}

void MetIds::Add(std::string_view id) {
    if (Contains(id)) return;
    _ids.emplace_back(id);
    StoreList(_key, _ids);
}

// The checks run while the two lists are being constructed, so _catSO and the customer data must
// be ready before them.
CatData::CatData(const ClothesData& clothesData, const CustomerData& customerData)
    : _uniqueCatsBody(UNIQUE_CAT_BODY_KEY,
                      [this](std::string_view body) { return FindRow(_catSO.Cats, &CatSOData::BodyType, body); }),
      _uniqueCustomers(UNIQUE_CUSTOMER_KEY,
                       [&](std::string_view id) { return customerData.GetCustomer(id) != nullptr; }) {
    if (Stored::Checked(KEY, [&] { return LoadCats(clothesData); })) return;
    // SaveCats cannot be used here, as it asks for DataModal, whose constructor is still running.
    std::vector<std::string> pieces;
    for (const Cat* cat : _cats) pieces.push_back(cat->GetSaveString());
    StoreList(KEY, pieces);
}

// Reads what can be read of each stored cat, and tells whether all of it could.
bool CatData::LoadCats(const ClothesData& clothesData) {
    // Both lists are cleared together, since _cats points to cats that _everyCat owns.
    _cats.clear();
    _everyCat.clear();
    _lastSerial = 0;
    bool sound = true;
    if (!StoredSettings::HasKey(KEY)) return true;
    for (const std::string& piece : Split(StoredSettings::GetString(KEY), SEPARATOR)) {
        auto [cat, intact] = Cat::LoadFromString(piece, _catSO, clothesData);
        // If a serial is stored twice, the first cat stays and the text counts as damaged.
        const bool usable = cat && !GetCat(cat->Serial());
        if (usable) _cats.push_back(&Keep(std::move(cat)));
        sound = sound && usable && intact;
    }
    return sound;
}

Cat* CatData::GetCat(int serial) const {
    const auto* found = FindRow(_cats, &Cat::Serial, serial);
    return found ? *found : nullptr;
}

const AccessoryBreed* CatData::GetCatBody(std::string_view color) const {
    return FindRow(_colorSO.CatBreed, &AccessoryBreed::Id, color);
}

const CatSOData* CatData::GetCatSOData(std::string_view gachaCat) const {
    return FindRow(_catSO.Cats, &CatSOData::Id, DataModal::Instance().GachaData().GetReward(gachaCat));
}

Cat& CatData::RouletteCat(std::string_view gachaCat, Cat* cat) {
    const CatSOData* breed = GetCatSOData(gachaCat);
    // Thrown before any cat has been changed or stored.
    if (!breed) throw ContentError(fmt::format("The draw \"{}\" gave a breed that CatSO lacks", gachaCat));
    return RouletteCat(*breed, cat);
}

// A given cat is rerolled as the same object with the same serial and moves to the end of the
// list; null makes a new cat with the next serial.
Cat& CatData::RouletteCat(const CatSOData& breed, Cat* cat) {
    if (cat) {
        cat->Gacha(breed, DrawSkills(breed));
        std::erase(_cats, cat);
    } else {
        cat = &Keep(std::make_unique<Cat>(_lastSerial + 1, &breed, DrawSkills(breed)));
    }
    _cats.push_back(cat);
    // The name must be set before the cats are stored, or the text would hold the old or an empty
    // one.
    cat->SetName(Random::Pick(CAT_NAMES));
    SaveCats();
    _uniqueCatsBody.Add(breed.BodyType);
    return *cat;
}

// This cat is owned but not in _cats, so it is not stored, GetCat does not find it and it adds no
// skills. It still uses up a serial: after 7 it takes 8, and the next draw gives 9.
Cat& CatData::GetGachaTutorialCat() {
    const CatSOData* breed = FindRow(_catSO.Cats, &CatSOData::Id, "Cat_0001");
    if (!breed) throw ContentError("CatSO has no row \"Cat_0001\"");
    Cat& cat = Keep(std::make_unique<Cat>(_lastSerial + 1, breed, std::vector<Skill>{}));
    cat.SetName("占卜教學使用");
    return cat;
}

void CatData::ReplaceLostCat(int serial) {
    Log::Error("The stored cats lack the employed cat {}; a plain one takes its place", serial);
    _cats.push_back(&Keep(std::make_unique<Cat>(serial, &_catSO.Cats.at(0), std::vector<Skill>{})));
    // The name follows from the serial, so the same lost cat gets the same name on each start
    // until the cats are stored. With 10 names, serial 23 would take index 3.
    _cats.back()->SetName(CAT_NAMES.at(serial % CAT_NAMES.size()));
}

Cat& CatData::Keep(std::unique_ptr<Cat> cat) {
    // The stored order need not follow the serials, as a reroll moves a cat to the end. After 5
    // and then 3 the highest stays 5, and the next cat gets 6.
    _lastSerial = std::max(_lastSerial, cat->Serial());
    cat->OnCatGacha.Connect(this, [this](Cat& rerolled) { OnCatGacha.Raise(rerolled); });
    cat->OnClothesOn.Connect(this, [this](auto&&... change) { OnCatClothesOn.Raise(change...); });
    cat->OnClothesOff.Connect(this, [this](auto&&... change) { OnCatClothesOff.Raise(change...); });
    return *_everyCat.emplace_back(std::move(cat));
}

void CatData::SaveCats() {
    std::vector<std::string> pieces;
    for (const Cat* cat : _cats) pieces.push_back(cat->GetSaveString());
    StoreList(KEY, pieces);
    DataModal::Instance().BuffManager().RefreshBuff(this);
}

void CatData::RefreshSkillBuff() {
    std::vector<ISkills> skills;
    // These are views into the cats' own skills, used only within this call.
    for (const Cat* cat : _cats) skills.emplace_back(cat->Skills());
    SummarizeSkillBuff(skills);
}

}  // namespace velvaro
