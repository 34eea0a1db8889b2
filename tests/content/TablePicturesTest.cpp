// Every picture, piece and skeleton that a table names is where the game will look for it.
#include "cafe/avatar/AvatarController.h"
#include "cafe/avatar/GameReferences.h"
#include "cafe/facilities/FacilityItemManager.h"
#include "content/TableContentTest.h"
#include "data/merge/MergeStore.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace velvaro {
namespace {

// These five paths are handed to Sprite::Find as the atlas to search, so a picture that sits in
// another atlas counts as not drawn.
constexpr std::string_view kFood = "Food/Atlas/Food_Base_V1";
constexpr std::string_view kInterface = "UI/Atlas/GameUI_Base_V1";
constexpr std::string_view kIcons = "UI/Atlas/GameIcon_Base_V1";
constexpr std::string_view kSlots = "Cat/Atlas/CatSlot_Base_V1";
constexpr std::string_view kPortraits = "Cat/Atlas/StoryCat_Base_V1";
// By the number of the body shape.
constexpr std::array kShapes{"Cat/Shapes/NORMAL", "Cat/Shapes/BIG", "Cat/Shapes/PETITE", "Cat/Shapes/THIN"};

using TablePictures = TableContentTest;

// Returns a result with a message instead of a bool, so that a failed check inside a loop still
// names the atlas and the picture it looked for.
testing::AssertionResult IsDrawn(std::string_view atlas, std::string_view name) {
    if (Sprite::Find(atlas, name)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << atlas << " has no picture \"" << name << '"';
}

// A look fits a slot when the picture "slot_look" is in the slot atlas and the skeleton of that
// shape accepts an attachment to the slot without throwing. The shape is an index into kShapes,
// and at() throws if it is out of range.
void ExpectFits(size_t shape, const std::string& slot, const std::string& look) {
    EXPECT_TRUE(IsDrawn(kSlots, fmt::format("{}_{}", slot, look)));
    EXPECT_NO_THROW(SkeletonData::Load(kShapes.at(shape)).SetupAttachment(slot)) << kShapes.at(shape) << ", " << slot;
}

TEST_F(TablePictures, RecipesAndTheEmptyCrockeryAreDrawnAtOneSize) {
    // A copy is extended here, so the two empty dishes are not added to the fixture's own recipe
    // ids.
    Ids dishes = recipeIds;
    dishes.insert({"Food_0000", "Drink_0000"});
    for (const std::string& id : dishes) {
        const auto row = Row("OrderMenuSO", id);
        EXPECT_TRUE(IsDrawn(kFood, id));
        // Tables, paws and panels all scale a dish from its native size.
        if (const Sprite* dish = Sprite::Find(kFood, id)) {
            // The native size is pixels divided by pixels per unit, so 250 pixels at 100 per unit
            // give the wanted 2.5. The surrounding if keeps a picture that was not found, and is
            // already reported above, from being dereferenced.
            EXPECT_EQ(dish->size / dish->pixelsPerUnit, Vec2(2.5f));
        }
    }
}

// The icon is asked for only when the facility is shown, but the piece is asked for either way.
TEST_F(TablePictures, FacilitiesHaveAPieceAndThoseOnSaleAnIcon) {
    for (const FacilityInfoDetail& facility : facilities) {
        const auto row = Row("FacilitySO", facility.id);
        if (facility.show) {
            EXPECT_TRUE(IsDrawn(kIcons, facility.id));
        }
        // This skip comes after the icon check, so a stool that is shown still needs its icon and
        // is excused only from having a prefab.
        if (facility.type == "吧台椅子") continue;  // The stools are part of the bar's piece.
        const std::string piece = fmt::format("Prefabs/FacilityItem/{}/{}",
                                              FacilityItemManager::GetFacilityItemPath(facility.type), facility.id);
        EXPECT_TRUE(Resources::Exists(piece)) << piece;
    }
}

// A coat needs one look for each shape, in the interface atlas and again for each body slot. The
// coat "orange" on shape 2 has the look "orange_2", and a slot looks for its own name followed by
// "_orange_2".
TEST_F(TablePictures, CoatsCoverEveryShape) {
    const ColorSO coats = ResourcesLoadSO<ColorSO>();
    for (const AccessoryBreed& coat : coats.CatBreed) {
        const auto row = Row("ColorSO", coat.Id);
        // The loop index serves both as the suffix of the picture and as the position in kShapes,
        // so reordering kShapes would pair pictures with the wrong skeletons.
        for (size_t shape = 0; shape < kShapes.size(); ++shape) {
            const std::string look = fmt::format("{}_{}", coat.Id, shape);
            EXPECT_TRUE(IsDrawn(kInterface, look));
            for (const char* slot : AvatarController::BodySlots) ExpectFits(shape, slot, look);
        }
    }
}

TEST_F(TablePictures, ClothesHaveAnIconAndFillTheirSlotsOnEveryShape) {
    for (const AccessoryBase* item : clothes) {
        const auto row = Row("the clothes tables", item->Id);
        EXPECT_TRUE(IsDrawn(kIcons, item->Id));
        for (size_t shape = 0; shape < kShapes.size(); ++shape) {
            // A multi-shape item "hat" needs "hat_0" to "hat_3", one for each skeleton. Any other
            // item uses the plain "hat" on all four, but its slots must still exist in each
            // skeleton.
            const std::string look = item->IsMultiShape ? fmt::format("{}_{}", item->Id, shape) : item->Id;
            for (const std::string& slot : AvatarController::AccessoryTypeSlots(item->AccessoryType))
                ExpectFits(shape, slot, look);
        }
    }
}

TEST_F(TablePictures, BreedsAndCustomersHaveASilhouette) {
    // The parameter is generic because the two tables have different row types; a row needs only
    // an Id and a BodyShape. Cats that share a body shape share a silhouette.
    const auto expectSilhouettes = [](std::string_view table, const auto& cats) {
        for (const auto& cat : cats) {
            const auto row = Row(table, cat.Id);
            EXPECT_TRUE(IsDrawn(kInterface, fmt::format("PIC_card_cat_{}", cat.BodyShape)));
        }
    };
    expectSilhouettes("CatSO", breeds);
    expectSilhouettes("CustomerSO", customers);
}

// The skeleton is looked up by the customer's id and the animation by the name in the same row, so
// renaming an animation in a skeleton fails here until the table follows.
TEST_F(TablePictures, CustomersHaveASkeletonThatPlaysTheirPastime) {
    for (const CustomerSOData& customer : customers) {
        const auto row = Row("CustomerSO", customer.Id);
        EXPECT_TRUE(GameReferences::CustomerSkeleton(customer.Id).FindAnimation(customer.SitDownAnimation))
            << customer.SitDownAnimation;
    }
}

TEST_F(TablePictures, SkillsHaveAnIconAndStarLevelsAnEmblem) {
    // No row is announced in these loops, because the id is itself the picture's name and IsDrawn
    // prints it.
    for (const std::string& id : skillIds) EXPECT_TRUE(IsDrawn(kIcons, id));
    for (const StarLevelInfoDetail& star : stars) EXPECT_TRUE(IsDrawn(kInterface, star.Id));
}

TEST_F(TablePictures, ChaptersAndSectionsHaveAPicture) {
    // The walk goes from series to chapters to sections. A series has no picture of its own to
    // check, while chapters and sections are looked up by their bare ids.
    const StorySO stories = ResourcesLoadSO<StorySO>();
    for (const StorySerial& series : stories.SerialStories) {
        for (const StoryChapter& chapter : series.Chapters) {
            EXPECT_TRUE(IsDrawn(kInterface, chapter.ChapterID));
            for (const StorySection& section : chapter.Sections) EXPECT_TRUE(IsDrawn(kInterface, section.SectionID));
        }
    }
}

TEST_F(TablePictures, SpeakersInStoriesHaveAPortrait) {
    const StoryContentSO scripts = ResourcesLoadSO<StoryContentSO>();
    for (const StoryContentSOData& script : scripts.Contents) {
        const auto row = Row("StoryContentSO", script.Id);
        // Portraits are gathered over the whole script before they are checked, so single lines
        // may go without a speaker as long as the script has one somewhere.
        Ids portraits;
        for (const std::string& line : script.Conversation) {
            // The search resumes one character after the last tag found, so a line with several
            // speakers yields each of them.
            for (size_t tag = line.find("[role,"); tag != line.npos; tag = line.find("[role,", tag + 1)) {
                const size_t end = line.find(']', tag);
                // The portrait is whatever stands between the last comma before the bracket and
                // the bracket itself. In "[role,left,Bo]" the bracket is at 13 and the last comma
                // at 10, so two characters are taken from 11, "Bo". Fields in between may be added
                // without changing this.
                const size_t name = line.rfind(',', end) + 1;
                portraits.insert(line.substr(name, end - name));
            }
        }
        // Without this a script in which no tag is recognised would pass, since the loop below
        // would have nothing to check.
        EXPECT_FALSE(portraits.empty());
        for (const std::string& portrait : portraits) EXPECT_TRUE(IsDrawn(kPortraits, portrait));
    }
}

// Missions, chests and reviews pay in these, besides recipes and clothes.
TEST_F(TablePictures, CoinsTicketsAndMaterialsAreDrawn) {
    for (const char* name : {"PIC_gameicon_03", "div_ticket", "div_ticket_icon", "SYN_coin", "SYN_ticket"})
        EXPECT_TRUE(IsDrawn(kInterface, name));
    // Kinds and levels count from 1 and include their maximum. The two numbers are written without
    // a separator, so kind 1 at level 2 is "PIC_food_12".
    for (int kind = 1; kind <= MergeStore::MAX_ITEM_KIND; ++kind) {
        for (int level = 1; level <= MergeStore::MAX_ITEM_LEVEL; ++level)
            EXPECT_TRUE(IsDrawn(kInterface, fmt::format("PIC_food_{}{}", kind, level)));
    }
}

}  // namespace
}  // namespace velvaro
