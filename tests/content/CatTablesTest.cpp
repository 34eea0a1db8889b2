// The tables of the player's cats: breeds, names, skills, clothes and the draws that yield them.
#include "content/TableContentTest.h"
#include "data/buffs/BuffManager.h"

namespace velvaro {
namespace {

using CatTables = TableContentTest;

// The weights are floats, whose sum seldom hits 1 exactly.
constexpr float kWeightTolerance = 1e-4f;

TEST_F(CatTables, EveryModifierHasADescribedSkill) {
    Ids modifiers;
    for (const std::string_view name : BuffManager::ModifierNames()) modifiers.emplace(name);
    // The fixed count catches a modifier added or dropped in the code, which the comparison below
    // would accept if the table changed along with it. That comparison works both ways, so a skill
    // without a modifier fails too.
    EXPECT_EQ(modifiers.size(), 14u);
    EXPECT_THAT(skillIds, testing::ContainerEq(modifiers)) << "SkillSO";
    for (const auto& skill : ResourcesLoadSO<SkillSO>().Details)
        EXPECT_THAT(skill.SkillType, testing::HasSubstr(skill.Id.starts_with("Offline") ? "[INTEGER]" : "[PERCENT]"))
            << "SkillSO, row " << skill.Id;
}

// A skill's stars are the place of its first match in all the pools laid end to end, counted in fives.
TEST_F(CatTables, AffixesComeInRunsOfFiveRisingValues) {
    // Declared outside the loop so that it spans all pools: since the first match decides the
    // stars, a repeat in a later pool would get those of the earlier entry.
    Ids seen;
    for (const auto& pool : ResourcesLoadSO<AffixSO>().infoList) {
        const auto row = Row("AffixSO", pool.Id);
        // A pool of 7 would make the next one begin at the third place of a run and shift the
        // stars of everything after it.
        EXPECT_EQ(pool.Skills.size() % 5, 0u);
        EXPECT_NEAR(Sum(pool.Skills, &AffixSkill::occurrenceRate), 1, kWeightTolerance);
        for (size_t i = 0; i < pool.Skills.size(); ++i) {
            const AffixSkill& skill = pool.Skills[i];
            ExpectKnown(skill);
            EXPECT_TRUE(seen.insert(skill.GetSaveString()).second) << skill.GetSaveString() << " occurs twice";
            // The first of each five opens a new run and may change the skill or fall in value.
            // The other four must keep the skill of their neighbour and exceed its value.
            if (i % 5 == 0) continue;
            EXPECT_EQ(skill.Id, pool.Skills[i - 1].Id);
            EXPECT_GT(skill.Value, pool.Skills[i - 1].Value) << skill.Id;
        }
    }
}

TEST_F(CatTables, BreedsUseEveryCoatAndBodyShape) {
    const Ids coats = IdsOf("ColorSO", ResourcesLoadSO<ColorSO>().CatBreed, &AccessoryBreed::Id);
    const Ids pools = IdsOf("AffixSO", ResourcesLoadSO<AffixSO>().infoList, &AffixDetailList::Id);
    EXPECT_GE(coats.size(), 10u) << "ColorSO";
    EXPECT_GE(breeds.size(), 16u) << "CatSO";
    EXPECT_TRUE(IsIn("Cat_0001", breedIds)) << "CatSO lacks the divination tutorial's gift";

    for (const auto& breed : breeds) {
        const auto row = Row("CatSO", breed.Id);
        EXPECT_TRUE(CanBeSaved(breed.Id) && CanBeSaved(breed.BodyType));
        EXPECT_TRUE(IsIn(breed.BodyType, coats));
        EXPECT_THAT(breed.BodyShape, testing::AnyOf(0, 1, 2, 3));
        // These are separate chances, each above 0 and at most 1, so their sum is not checked.
        for (const Skill& chance : breed.AffixWeights) {
            EXPECT_TRUE(IsIn(chance.Id, pools));
            EXPECT_TRUE(chance.Value > 0 && chance.Value <= 1) << chance.Id;
        }
    }
    // The loop above shows that each breed has a known coat; this one goes the other way and finds
    // coats that no breed wears.
    for (const std::string& coat : coats)
        EXPECT_TRUE(FindRow(breeds, &CatSOData::BodyType, coat)) << "ColorSO, row " << coat << ": no breed has it";
    for (const int shape : {0, 1, 2, 3})
        EXPECT_TRUE(FindRow(breeds, &CatSOData::BodyShape, shape)) << "CatSO lacks body shape " << shape;
}

TEST_F(CatTables, ThereAreFiftyNamesThatSurviveASave) {
    // The names are gathered into a set, so a repeated name leaves fewer than 50.
    const Ids names = IdsOf("Cat/Names", LoadCatNames(), std::identity{});
    EXPECT_EQ(names.size(), 50u) << "Cat/Names";
    for (const std::string& name : names) EXPECT_TRUE(CanBeSaved(name)) << "Cat/Names, row " << name;
}

TEST_F(CatTables, ClothesUseEveryAccessoryTypeInTheRightCatalogue) {
    const Ids levelled = IdsOf("ClothingLevelSO", ResourcesLoadSO<ClothingLevelSO>().Levels, &ClothingLevel::SkillID);
    // Checks one catalogue both ways: each item must have a type from first to last, and each type
    // in that range needs at least one item. The range works on the numeric values, so a type
    // inserted between two others falls to the catalogue around it.
    const auto check = [&](const auto& table, const auto& items, AccessoryType first, AccessoryType last) {
        for (const AccessoryBase& item : items) {
            const auto row = Row(table.ClassName, item.Id);
            EXPECT_TRUE(CanBeSaved(item.Id));
            EXPECT_TRUE(item.AccessoryType >= first && item.AccessoryType <= last);
            EXPECT_TRUE(IsIn(item.SkillID, levelled));
        }
        for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type)
            EXPECT_TRUE(FindRow(items, &AccessoryBase::AccessoryType, static_cast<AccessoryType>(type)))
                << table.ClassName << " lacks accessory type " << type;
    };
    using enum AccessoryType;
    check(heads, heads.Head, Headpiece1, Headpiece5);
    check(garments, garments.Clothes, Clothing1, Clothing10);
    check(faces, faces.Faces, FaceAccessory1, FaceAccessory3);
    check(backs, backs.Backs, BackAccessory1, BackAccessory5);
    check(accessories, accessories.Accessories, Accessories1, Accessories2);

    EXPECT_GE(clothes.size(), 30u);
    EXPECT_TRUE(std::ranges::any_of(clothes, &AccessoryBase::HidesEars));
    EXPECT_TRUE(std::ranges::any_of(clothes, &AccessoryBase::HidesTail));
    EXPECT_TRUE(std::ranges::any_of(clothes, &AccessoryBase::IsMultiShape));
}

TEST_F(CatTables, ClothesGiveNothingUntilMadeAndTheTutorialsHatTakesTenFragments) {
    const auto levels = ResourcesLoadSO<ClothingLevelSO>().Levels;
    for (const auto& steps : levels) {
        const auto row = Row("ClothingLevelSO", steps.SkillID);
        // Level 0 is the item before it is made, level 1 the made item and level 2 its first
        // upgrade, which takes three rows. It has to be an ASSERT because the test later reads the
        // first row directly.
        ASSERT_GE(steps.Details.size(), 3u) << "an item can be made and then upgraded";
        for (int level = 0; const auto& step : steps.Details) {
            EXPECT_EQ(step.Level, level++);
            ExpectKnown(Skill{steps.SkillID, step.SkillValue});
            // The bonus is 0 at level 0 and positive from level 1 on.
            EXPECT_EQ(step.SkillValue > 0, step.Level > 0);
            EXPECT_GT(step.UpgradeCost, 0);
        }
    }
    const auto row = Row("HeadSO", "he_1");
    // The hat must be the first row, not just exist, and the lines below read that row. With an
    // empty table at() throws here instead of reading past the end.
    ASSERT_EQ(heads.Head.at(0).Id, "he_1");
    const auto* steps = FindRow(levels, &ClothingLevel::SkillID, heads.Head[0].SkillID);
    ASSERT_TRUE(steps);
    // The cost in a row is that of leaving its level, so row 0 holds the price of making the hat.
    EXPECT_EQ(steps->Details[0].UpgradeCost, 10);
}

TEST_F(CatTables, DrawsYieldWhatExistsWithWeightsThatSumToOne) {
    for (const auto& draw : draws) {
        const auto row = Row("GachaSO", draw.Type);
        EXPECT_NEAR(Sum(draw.Gachas, &Gacha::Probability), 1, kWeightTolerance);
        // Only the draw named "Clothing" yields clothes; the rewards of any other are looked up
        // among the breeds.
        const Ids& pool = draw.Type == "Clothing" ? clothesIds : breedIds;
        const Ids drawn = IdsOf("GachaSO", draw.Gachas, &Gacha::Reward);
        for (const std::string& id : drawn) EXPECT_TRUE(IsIn(id, pool));
        // Together with the check above, this makes the rewards of these two draws equal to their
        // whole pool. Other draws may offer just a part of it.
        if (draw.Type == "Clothing" || draw.Type == "Cat")
            EXPECT_THAT(drawn, testing::IsSupersetOf(pool)) << "the collection book could not be filled";
    }
    for (const auto& place : ResourcesLoadSO<DressUpSO>().Expansion)
        EXPECT_TRUE(IsIn(place.GachaCat, drawIds)) << "DressUpSO, the row costing " << place.Cost;
}

// A free step of any other draw could never be taken, and would keep the red dot lit.
TEST_F(CatTables, OnlyTheTwoDivinationsArePricedAndBeginTheDayFree) {
    // The set must match exactly: a further priced draw fails just as the loss of one of the two
    // does.
    const auto prices = ResourcesLoadSO<GachaFrequencySO>().Frequences;
    EXPECT_EQ(IdsOf("GachaFrequencySO", prices, &GachaFrequency::GachaType), (Ids{"Cat", "Clothing"}))
        << "GachaFrequencySO";
    for (const auto& steps : prices) {
        const auto row = Row("GachaFrequencySO", steps.GachaType);
        EXPECT_TRUE(IsIn(steps.GachaType, drawIds));
        // An empty list has to stop the test before its first step is read. Later steps may cost
        // anything; only the first must be free.
        ASSERT_FALSE(steps.Details.empty());
        EXPECT_EQ(steps.Details[0].Cost, 0);
    }
}

}  // namespace
}  // namespace velvaro
