// Cats, their jobs and their clothes.
#include "data/cats/CustomerCat.h"
#include "support/data/DataTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;
using Cats = DataTest;
using Clothes = DataTest;

// Records each change of employee as text such as "Chef 1: 3", meaning that slot 1 of the chefs
// now holds cat 3. The members have their initial values before the constructor body runs, so it
// can connect through jobs; jobs in turn must stay declared above waiter and chef, which are
// looked up through it.
class Jobs : public DataTest {
protected:
    Jobs() {
        jobs.OnChangeEmployee.Connect(&watcher, [this](JobType type, int slot, Cat& cat) {
            changes.push_back(fmt::format("{} {}: {}", EnumName(type), slot, cat.Serial()));
        });
    }

    // The waiter is cat 1 and the chefs are cats 2 and 3.
    void HireThree() {
        // The waiter has to come first, since the chef's job cannot be opened before it. The 50
        // coins cover all three slots.
        GiveCoins(50);
        for (Job* job : {&waiter, &chef, &chef}) jobs.Unlock(*job);
        // Forgets the hirings, so that a test sees only the changes it makes itself.
        changes.clear();
    }

    JobData& jobs = Data().JobData();
    CatData& cats = Data().CatData();
    Job& waiter = *jobs.GetJob(JobType::Waiter);
    Job& chef = *jobs.GetJob(JobType::Chef);
    std::vector<std::string> changes;
};

TEST_F(Jobs, ASlotOpensWhenItsPreconditionAndPriceAreMet) {
    EXPECT_FALSE(jobs.CanUnlock(chef));
    ASSERT_TRUE(jobs.CanUnlock(waiter) && jobs.Unlock(waiter));
    EXPECT_TRUE(jobs.CanUnlock(chef) && !jobs.CanUnlock(waiter));
    Data().FacilityInfo().BuyFacility("bar1");
    // CanUnlock looks at the precondition and not at the price: it is true here although the
    // player has no coins, while Unlock with 99 of the 100 coins still refuses and takes nothing.
    EXPECT_TRUE(jobs.CanUnlock(waiter));

    GiveCoins(99);
    EXPECT_FALSE(jobs.Unlock(waiter));
    EXPECT_TRUE(log.Has("解鎖職位:waiter 錢不夠, index:1, cost:100, money:99"));
    GiveCoins(1);
    EXPECT_TRUE(jobs.Unlock(waiter));
    EXPECT_EQ(Coins(), 0);
    // Each entry holds the job's number, its level and the serials of its cats in slot order. A
    // level of -1 marks a job that was never opened, so the waiter's "1,0,1,2" is job 1 at level 0
    // with cats 1 and 2.
    EXPECT_EQ(StoredText("JobData"), "1,0,1,2;2,-1,;3,-1,;4,-1,;5,-1,");
    EXPECT_THAT(changes, ElementsAre("Waiter 0: 1", "Waiter 1: 2"));
    EXPECT_EQ(Data().StarRatingData().ServiceTotalEvaluation(), 15);
    EXPECT_EQ(TimesDone(GuideMissionActionType::UnlockEmployeeJob), 2);
}

TEST_F(Jobs, AFullJobRefusesEvenTheRich) {
    HireThree();
    GiveCoins(INT_MAX);
    // The chef's two slots are taken, so both calls fail whatever the player owns, and the coins
    // stay untouched.
    EXPECT_FALSE(jobs.CanUnlock(chef) || jobs.Unlock(chef));
    EXPECT_EQ(Coins(), INT_MAX);
    for (const char* error : {"OutOfRange, 職位:chef, index:2", "職位:chef index:2 的解鎖超過最大數量2", "貓太多了"})
        EXPECT_TRUE(log.Has(error));
}

TEST_F(Jobs, AnUpgradeIsPaidForAndStopsAtTheLastStep) {
    // An unopened job has no level detail to return, so asking for it throws. Asking for a level
    // past the last step, as at the end of this test, merely gives nothing.
    EXPECT_THROW(jobs.GetLevelDetail(waiter), std::out_of_range);
    jobs.Unlock(waiter);
    jobs.Upgrade(waiter);
    EXPECT_TRUE(log.Has("升級職位:waiter 錢不夠, level:0, cost:30, money:0"));
    GiveCoins(40);
    jobs.Upgrade(waiter);
    jobs.Upgrade(waiter);
    EXPECT_TRUE(log.Has("升級職位:waiter 已經到最大等級"));
    // One step of 30 is paid from the 40 coins, leaving 10. The second upgrade is turned down for
    // its level and costs nothing, and the mission counts only the one that succeeded.
    EXPECT_EQ(std::pair(waiter.Level, Coins()), std::pair(1, 10));
    EXPECT_FLOAT_EQ(Data().BuffManager().Waiter_MovingSpeed, 1.5f);
    EXPECT_EQ(TimesDone(GuideMissionActionType::UpgradeEmployee), 1);
    EXPECT_FALSE(jobs.GetLevelDetail(waiter, 2));
}

TEST_F(Jobs, AWorkingCatChangesPlacesAndAnIdleOneDisplaces) {
    HireThree();
    // Cat 1 is the waiter, so it trades places with cat 3 in the chef's slot 1, and both moves are
    // announced. The new cat 4 has no job to trade, so cat 2 simply loses its place and drops out
    // of CatToJob.
    jobs.ChangeEmployee(chef, 1, *cats.GetCat(1));
    jobs.ChangeEmployee(chef, 0, cats.GetNewCat("Cat"));
    EXPECT_THAT(changes, ElementsAre("Waiter 0: 3", "Chef 1: 1", "Chef 0: 4"));
    EXPECT_EQ(jobs.CatToJob(), (std::map<int, Job*>{{1, &chef}, {3, &waiter}, {4, &chef}}));
    EXPECT_EQ(StoredText("JobData"), "1,0,3;2,0,4,1;3,-1,;4,-1,;5,-1,");
}

TEST_F(Jobs, OnlyAnEmployeesNewLookIsAnnounced) {
    HireThree();
    Data().OnJobEmployeeClothesOn.Connect(
        &watcher, [&](JobType type, int slot, CatBodyShape shape, ClothesType, const AccessoryBase& item) {
            changes.push_back(fmt::format("{} {}: {} {}", EnumName(type), slot, EnumName(shape), item.Id));
        });
    // Both cats are rerolled and given a hat, but only cat 3 has a job. The new cat's changes must
    // leave no trace in the list.
    for (Cat* cat : {cats.GetCat(3), &cats.GetNewCat("Cat")}) {
        cats.GachaNewCat(*cat, "Cat");
        cat->Equip(ClothesType::Head, Data().ClothesData().CollectionProgress().at("hat"));
    }
    EXPECT_THAT(changes, ElementsAre("Chef 1: 3", "Chef 1: THIN hat"));
}

TEST_F(Cats, ARerollKeepsSerialAndClothesAndMovesTheCatToTheEnd) {
    CatData& cats = Data().CatData();
    Cat& first = cats.GetNewCat("Staff");
    cats.GetNewCat("Staff");
    EXPECT_EQ(first.BodyShape(), CatBodyShape::NORMAL);
    first.Equip(ClothesType::Back, Data().ClothesData().CollectionProgress().at("cape"));
    // The reference obtained before the second cat was added is still used here, so cats must not
    // move in memory when others are added or the list is reordered.
    cats.GachaNewCat(first, "Cat");
    EXPECT_THAT(StoredText("CatData"),
                MatchesRegex("2,(Mochi|Tofu),Cat_0001,,,,,,;1,(Mochi|Tofu),Cat_0002,,,,cape,,Waiter_MovingSpeed_0.1"));
    EXPECT_EQ(StoredText("UNIQUE_CAT_BODY_KEY"), "orange;black");
    EXPECT_FLOAT_EQ(Data().BuffManager().Waiter_MovingSpeed, 1.1f);
}

TEST_F(Cats, TheTutorialsGiftIsOwnedOnlyOnceRerolled) {
    CatData& cats = Data().CatData();
    Cat& gift = cats.GetGachaTutorialCat();
    // The gift has already taken serial 1 although GetCat does not find it yet. The reroll makes
    // that same object an owned cat instead of creating another.
    EXPECT_EQ(cats.GetNewCat("Cat").Serial(), 2);
    EXPECT_FALSE(cats.GetCat(1));
    cats.GachaNewCat(gift, "Cat");
    EXPECT_EQ(cats.GetCat(1), &gift);
}

TEST_F(Cats, ANameCannotCorruptTheStoredCats) {
    // Commas separate the fields of a stored cat and semicolons the cats, so both are dropped from
    // a name: "a,b;c" is kept as "abc".
    Data().CatData().GetNewCat("Staff").SetName("a,b;c");
    Data().CatData().SaveCats();
    EXPECT_EQ(StoredText("CatData"), "1,abc,Cat_0001,,,,,,");
}

TEST_F(Cats, ChangingClothesTakesTheOldOffFirst) {
    std::vector<std::string> events;
    Cat& cat = Data().CatData().GetNewCat("Cat");
    cat.OnClothesOn.Connect(&watcher,
                            [&](Cat&, ClothesType, const AccessoryBase& item) { events.push_back('+' + item.Id); });
    cat.OnClothesOff.Connect(&watcher,
                             [&](Cat&, ClothesType, const AccessoryBase& item) { events.push_back('-' + item.Id); });
    const auto& heads = Data().ClothesData().DataObjects(ClothesType::Head);
    // Taking off nothing and putting on the hat already worn are silent. Going from hat to helmet
    // reports the removal before the new item, and a null item only undresses.
    for (const std::string id : {"", "hat", "hat", "helmet", ""})
        cat.Equip(ClothesType::Head, id.empty() ? nullptr : heads.at(id));
    EXPECT_THAT(events, ElementsAre("+hat", "-hat", "+helmet", "-helmet"));
    EXPECT_TRUE(cat.Clothes().empty());
    EXPECT_TRUE(heads.at("helmet")->HidesEars() && !heads.at("hat")->HidesEars());
}

TEST_F(Cats, ACustomerIsShownAsOneAndRecordedOnce) {
    const CustomerCat postman(*Data().CustomerData().GetCustomer("postman"));
    EXPECT_THAT(std::tuple(postman.Serial(), postman.Name(), postman.BodyShape()),
                FieldsAre(-1, "Postman", CatBodyShape::BIG));
    for (const char* id : {"postman", "florist", "postman"}) Data().CatData().AddUniqueCustomer(id);
    EXPECT_EQ(StoredText("UNIQUE_CUSTOMER_KEY"), "postman;florist");
}

TEST_F(Clothes, FragmentsRaiseAnItemAndTheSurplusCarriesOver) {
    ClothesData& clothes = Data().ClothesData();
    Random::Rig(0);
    // With -1 the number of fragments is drawn at random, 8 at the low end and 11 near the top.
    // The result holds the count before, the gain, the count after and the number needed.
    EXPECT_THAT(clothes.Collect("hat", -1), FieldsAre(0, 8, 8, 10));
    EXPECT_FALSE(clothes.IsUpgradeTip() || clothes.TryLevelUpgrade("hat"));
    Random::Rig(.99);
    EXPECT_THAT(clothes.Collect("hat", -1), FieldsAre(8, 11, 19, 10));
    EXPECT_TRUE(clothes.IsUpgradeTip(ClothesType::Head) && !clothes.IsUpgradeTip(ClothesType::Face));

    EXPECT_TRUE(clothes.TryLevelUpgrade("hat"));
    // 19 fragments less the 10 needed leave 9 for the next level. Later 9 + 100 = 109, less 20 for
    // the second step, leaves 89.
    EXPECT_EQ(StoredText("CL_hat"), "1,9");
    EXPECT_FLOAT_EQ(Data().BuffManager().Checkout_Revenue, 1.25f);
    EXPECT_EQ(TimesDone(GuideMissionActionType::UpgradeDressUp), 0);

    clothes.Collect("hat", 100);
    EXPECT_TRUE(clothes.TryLevelUpgrade("hat"));
    // The 89 fragments left would be plenty, but the upgrade table has no further step, so nothing
    // is spent.
    EXPECT_FALSE(clothes.TryLevelUpgrade("hat"));
    EXPECT_TRUE(log.Has("超過升級表最高等級"));
    EXPECT_EQ(StoredText("CL_hat"), "2,89");
    EXPECT_EQ(TimesDone(GuideMissionActionType::UpgradeDressUp), 1);
}

TEST_F(Clothes, OddStoredStatesAreReadAsFarAsTheyGo) {
    StoredSettings::SetString("CL_hat", "1");
    StoredSettings::SetString("CL_suit", "-1,7");
    StoredSettings::SetString("CL_bell", "9,2");
    const auto state = [](const char* id) {
        const AccessoryBase& item = *Data().ClothesData().CollectionProgress().at(id);
        return std::tuple(item.Level, item.Progress[0], item.Progress[1], item.Skill.Value);
    };
    // A missing fragment count reads as 0 and the level is kept, so the hat has its skill and
    // needs 20 for the next step.
    EXPECT_THAT(state("hat"), FieldsAre(1, 0, 20, .25f));
    // A negative level becomes 0, but the 7 fragments stored with it are kept.
    EXPECT_THAT(state("suit"), FieldsAre(0, 7, 10, 0));
    // A level above the maximum of 3 is left as stored. It gets no skill value, and a need of
    // INT_MAX keeps it from being upgraded again.
    EXPECT_THAT(state("bell"), FieldsAre(9, 2, INT_MAX, 0));
    EXPECT_TRUE(log.Has("裝扮等級超過最大等級, 裝扮:bell, 等級:9, 最大等級:3") && log.Has("_DAMAGED"));
}

TEST_F(Clothes, CatPlacesRunOutHoweverRichThePlayerIs) {
    ClothesData& clothes = Data().ClothesData();
    EXPECT_FALSE(clothes.TryExpansionCatField());
    // INT_MAX coins take the price out of the question, so the third refusal can only come from
    // the limit of two extra places.
    GiveCoins(INT_MAX);
    EXPECT_TRUE(clothes.TryExpansionCatField());
    EXPECT_EQ(clothes.GetExpansionCost(), 200);
    EXPECT_TRUE(clothes.TryExpansionCatField());
    EXPECT_FALSE(clothes.TryExpansionCatField());
    EXPECT_EQ(StoredText("CL_DRESS_UP"), "2");
}

}  // namespace
}  // namespace velvaro
