/*
 * Checks what a cat's figure really shows, by reading the names of the sprites in its skeleton
 * slots. Shown gives an empty string for a slot without a sprite, so hidden parts and removed
 * garments can be compared like any other name. The tests change a cat, a work order or the
 * occupant of a figure, let time pass where needed, and read the slots again.
 */
#include <gtest/gtest.h>

#include "Figures.h"
#include "cafe/avatar/UIRole.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace velvaro::figures {
namespace {

// An unknown id throws here, so a mistyped one cannot pass for the null that takes a garment off.
const AccessoryBase* Item(const std::string& id) {
    return DataModal::Instance().ClothesData().CollectionProgress().at(id);
}

std::string Shown(const SkeletonPlayer& figure, std::string_view slot) {
    const Sprite* sprite = figure.ShownSprite(slot);
    return sprite ? sprite->name : "";
}

UIRole& MakeRole() {
    return Instantiate("Prefabs/Common/UI/UIRole", *GamePoints::Instance()->UIMainHintRoot).Require<UIRole>();
}

TEST(Avatar, EveryBreedHasItsCoatAndCanWearEveryGarment) {
    Player player{Saves::AfterTutorial()};
    UIRole& role = MakeRole();
    for (const CatSOData& breed : player.Data().CatData().CatSODataList()) {
        Cat cat(1, &breed, {});
        role.ChangeCatSpine(cat);
        for (const std::string slot : AvatarController::BodySlots) {
            // Body sprites are named by slot, type and shape: slot head with type cow and shape 1
            // gives head_cow_1.
            EXPECT_EQ(Shown(role.SkeletonGraphic(), slot),
                      fmt::format("{}_{}_{}", slot, breed.BodyType, breed.BodyShape));
        }
        for (const ClothesType type : kClothesTypes) {
            for (const auto& [id, item] : player.Data().ClothesData().DataObjects(type)) {
                // A garment made for several shapes has a picture for each. With id he_3 and shape
                // 2 the look is he_3_2, or plain he_3 if one picture serves all shapes.
                const std::string look = item->IsMultiShape ? fmt::format("{}_{}", id, breed.BodyShape) : id;
                const auto slots = AvatarController::AccessoryTypeSlots(item->AccessoryType);
                // The slots are read with no frame in between, so the figure has to follow Equip
                // at once. Taking each garment off again also keeps it from affecting the check of
                // the next.
                cat.Equip(type, item);
                for (const std::string& slot : slots) EXPECT_EQ(Shown(role.SkeletonGraphic(), slot), slot + "_" + look);
                cat.Equip(type, nullptr);
                for (const std::string& slot : slots) EXPECT_EQ(Shown(role.SkeletonGraphic(), slot), "");
            }
        }
    }
}

TEST(Avatar, GarmentsHideTheEarsAndTailOfTheirWearerOnly) {
    Player player{Saves::AfterTutorial().WithStaff({JobType::Chef, JobType::Chef})};
    const SkeletonPlayer& wearer = EmployeeOf(JobType::Chef, 1).Skeleton();
    // Noted while the cat is still undressed, to tell later that its own ear and tail have come
    // back and not some other sprite.
    const std::string ear = Shown(wearer, "ear_l"), tail = Shown(wearer, "tail");
    Cat& cat = CatOf(JobType::Chef, 1);

    cat.Equip(ClothesType::Head, Item("he_3"));
    cat.Equip(ClothesType::Clothing, Item("cl_6"));
    cat.Equip(ClothesType::Back, Item("ba_3"));
    player.Frames(2);
    // The joined names are empty only if all three slots are.
    EXPECT_EQ(Shown(wearer, "ear_l") + Shown(wearer, "ear_r") + Shown(wearer, "tail"), "");
    EXPECT_EQ(Shown(EmployeeOf(JobType::Chef, 0).Skeleton(), "helmet"), "");

    // The new hat lets the ears show again. The tail stays hidden although the clothing is gone,
    // since ba_3 hides it by itself, and it returns only when that comes off too.
    cat.Equip(ClothesType::Head, Item("he_1"));
    cat.Equip(ClothesType::Clothing, nullptr);
    EXPECT_EQ(Shown(wearer, "ear_l"), ear);
    EXPECT_EQ(Shown(wearer, "tail"), "");
    cat.Equip(ClothesType::Back, nullptr);
    EXPECT_EQ(Shown(wearer, "tail"), tail);

    // This garment fills the tail_acc slot, and clothing put on afterwards has to empty it while
    // the garment is still worn.
    cat.Equip(ClothesType::Back, Item("ba_4"));
    EXPECT_NE(Shown(wearer, "tail_acc"), "");
    cat.Equip(ClothesType::Clothing, Item("cl_6"));
    EXPECT_EQ(Shown(wearer, "tail_acc"), "");
}

TEST(Avatar, AWaiterHoldsOneTrayForEachDish) {
    Player player{Saves::AfterTutorial().WithStaff({JobType::Waiter})};
    Staff& waiter = EmployeeOf(JobType::Waiter);
    const OrderMenuDetailData* dish = player.Data().OrderMenuData().GetCraftableList(OrderMenuGroup::Food).front();
    // Two dishes come before one, so that the second tray must be taken away again. In the other
    // order, a tray left behind would go unnoticed.
    for (const size_t dishes : {2, 1}) {
        waiter.DoSendFoods({.ActionType = RoleActionType::TakeFood, .TableID = 1, .Foods = Dishes(dishes, dish)});
        player.Wait(.3);
        EXPECT_EQ(Shown(waiter.Skeleton(), "prop_l"), "cat_prop_tray");
        EXPECT_EQ(Shown(waiter.Skeleton(), "prop_r"), dishes == 2 ? "cat_prop_tray" : "");
    }
}

TEST(Avatar, AReusedFigureKeepsNothingOfTheCatBefore) {
    Player player{Saves::AfterTutorial()};
    const CatSOData& breed = player.Data().CatData().CatSODataList().at(0);
    // Both cats are of one breed, so only the clothes can tell them apart.
    Cat dressed(1, &breed, {}), bare(2, &breed, {});
    dressed.Equip(ClothesType::Head, Item("he_3"));
    UIRole& role = MakeRole();
    // The ways a figure can pass to someone else: to another cat, to a demo cat and to a customer.
    // The customer must stay last, as the animation checked after the loop is the one it leaves.
    const std::function<void()> reuses[]{
        [&] { role.ChangeCatSpine(bare); },
        [&] { role.Run(IgnoreResult(role.DemoCatAsync("calico", 1))); },
        [&] { role.InitCustomerAsync("Customer_0005"); },
    };
    for (const auto& reuse : reuses) {
        role.ChangeCatSpine(dressed);
        reuse();
        // The former cat changes its hat after the figure has moved on. A figure still following
        // it would show a helmet or lose its ears. Ending on he_3 leaves the cat dressed as before
        // for the next round.
        dressed.Equip(ClothesType::Head, Item("he_7"));
        dressed.Equip(ClothesType::Head, Item("he_3"));
        player.Frames(3);
        EXPECT_EQ(Shown(role.SkeletonGraphic(), "helmet"), "");
        EXPECT_NE(Shown(role.SkeletonGraphic(), "ear_l"), "");
    }
    EXPECT_EQ(role.SkeletonGraphic().CurrentAnimationName(), "ani_e_c_frozen");
}

TEST(Avatar, AWaiterWhoIsRerolledStillCarriesItsDishes) {
    Player player{Saves::AfterTutorial().WithStaff({JobType::Waiter})};
    Staff& waiter = EmployeeOf(JobType::Waiter);
    UntilPlaying(player, waiter, "ani_e_carry");
    player.Wait(.3);
    const std::string dish = Shown(waiter.Skeleton(), "pic_food01");
    // Makes sure that the noted name is a dish from the current order, since the last check would
    // also pass if both names were empty.
    EXPECT_TRUE(std::ranges::count(waiter.CurrentWorkNote()->Foods, dish, &OrderMenuDetailData::Id));

    CatData& cats = player.Data().CatData();
    cats.GachaNewCat(CatOf(JobType::Waiter), *FindRow(cats.CatSODataList(), &CatSOData::Id, "Cat_0009"));
    player.Frames(3);
    // Compares addresses: the employee must remain the same object while its cat is exchanged.
    EXPECT_EQ(&EmployeeOf(JobType::Waiter), &waiter);
    EXPECT_EQ(Shown(waiter.Skeleton(), "head"), "head_cow_1");
    EXPECT_EQ(waiter.Skeleton().Data()->path, "Cat/Shapes/BIG") << "the figure keeps the build of the cat before";
    EXPECT_EQ(Shown(waiter.Skeleton(), "pic_food01"), dish);
}

}  // namespace
}  // namespace velvaro::figures
