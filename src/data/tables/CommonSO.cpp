// The columns of every table. They stand together so that the readers are compiled once.
#include "data/tables/CommonSO.h"

#include "data/tables/CafeTables.h"
#include "data/tables/CatTables.h"
#include "data/tables/ClothesTables.h"
#include "data/tables/CustomerTables.h"
#include "data/tables/GachaTables.h"
#include "data/tables/JobTables.h"
#include "data/tables/MenuTables.h"
#include "data/tables/MissionTables.h"
#include "data/tables/SkillTables.h"
#include "data/tables/StoryTables.h"
#include "engine/core/Codec.h"
#include "engine/core/Resources.h"

namespace velvaro {
namespace {

// Reads the one list that a table file holds under its key. List is the full vector type, so the
// same function serves rows with a Describe and plain strings.
template <class List>
List ReadList(std::string_view path, std::string_view key) {
    const Yaml& file = Resources::ReadYaml(path);
    // Names the single key that belongs in the file before the list is taken from it.
    file.AllowOnly({key});
    return file[key].As<List>();
}

// The columns shared by the clothes items. It is a template because Schema<AccessoryHead> and
// Schema<AccessoryBase> are unrelated types, so a derived item cannot hand its schema to the
// base's Describe. The schema is returned so that the caller can chain its own column.
template <class Item>
Schema<Item>& DescribeItem(Schema<Item>& s) {
    // Level, Progress and Skill have no column here: they are the player's state and begin at the
    // defaults in the struct.
    return s.Field("Id", &Item::Id)
        .Field("Type", &Item::Type)
        .Field("Name", &Item::Name)
        .Field("AccessoryType", &Item::AccessoryType)
        .Field("SkillID", &Item::SkillID)
        .Field("IsMultiShape", &Item::IsMultiShape)
        .Field("Description", &Item::Description);
}

}  // namespace

// Throws whatever the argument is. ClassName is the name that VELVARO_TABLE puts into the base, so
// the message says which table was asked; its text means "does not use LoadCSVData".
void CommonSO::LoadCSVData(std::string_view) const {
    throw std::logic_error(std::string(ClassName) + " 不使用 LoadCSVData");
}

// The quoted names here and below are the keys of the rows in the table files, and case counts. A
// C++ member can be renamed freely, but a changed string needs the same change in the files. What
// the two values mean depends on the list: in a cat's AffixWeights, Id names an affix pool and
// Value is a chance from 0 to 1.
void Skill::Describe(Schema<Skill>& s) {
    s.Field("Id", &Skill::Id).Field("Value", &Skill::Value);
}

void SkillDetail::Describe(Schema<SkillDetail>& s) {
    s.Field("Id", &SkillDetail::Id).Field("SkillType", &SkillDetail::SkillType);
}

void AffixSkill::Describe(Schema<AffixSkill>& s) {
    s.Field("Id", &AffixSkill::Id)
        .Field("Value", &AffixSkill::Value)
        .Field("occurrenceRate", &AffixSkill::occurrenceRate);
}

void AffixDetailList::Describe(Schema<AffixDetailList>& s) {
    s.Field("Id", &AffixDetailList::Id).Field("Skills", &AffixDetailList::Skills);
}

// Used for the coats in ColorSO. DescribeItem names these three columns itself, so a column added
// here does not reach the clothes items.
void AccessoryBreed::Describe(Schema<AccessoryBreed>& s) {
    s.Field("Id", &AccessoryBreed::Id).Field("Type", &AccessoryBreed::Type).Field("Name", &AccessoryBreed::Name);
}

// The row of FaceSO and AccessorySO. It has no column for ears or tail, so these items hide
// neither.
void AccessoryBase::Describe(Schema<AccessoryBase>& s) {
    DescribeItem(s);
}

void AccessoryHead::Describe(Schema<AccessoryHead>& s) {
    // The column says what stays visible and HidesEars is its opposite: a row with ShowEar true
    // leaves the ears in view, and the default of false hides them.
    DescribeItem(s).Field("ShowEar", &AccessoryHead::ShowEar);
}

// ClothesSO uses this row as well as BackSO, so a change here touches both catalogues.
void AccessoryBack::Describe(Schema<AccessoryBack>& s) {
    DescribeItem(s).Field("ShowTail", &AccessoryBack::ShowTail);
}

// UpgradeCost belongs to the level being left: the cost on the row of level 1 is what the step
// from 1 to 2 takes.
void ClothingLevelDetail::Describe(Schema<ClothingLevelDetail>& s) {
    s.Field("SkillID", &ClothingLevelDetail::SkillID)
        .Field("Level", &ClothingLevelDetail::Level)
        .Field("SkillValue", &ClothingLevelDetail::SkillValue)
        .Field("UpgradeCost", &ClothingLevelDetail::UpgradeCost);
}

// Details is indexed by level, so the order of its rows is part of the data: level 0 comes first
// and level 2 is the third row. The Level column does not sort them.
void ClothingLevel::Describe(Schema<ClothingLevel>& s) {
    s.Field("SkillID", &ClothingLevel::SkillID).Field("Details", &ClothingLevel::Details);
}

void DressUp::Describe(Schema<DressUp>& s) {
    s.Field("Cost", &DressUp::Cost).Field("GachaCat", &DressUp::GachaCat);
}

// BodyType is read as plain text that names a row of ColorSO; this schema does not tie the two
// together, so renaming a coat's Id means changing the cats that use it.
void CatSOData::Describe(Schema<CatSOData>& s) {
    s.Field("Id", &CatSOData::Id)
        .Field("Name", &CatSOData::Name)
        .Field("Description", &CatSOData::Description)
        .Field("BodyType", &CatSOData::BodyType)
        .Field("AffixWeights", &CatSOData::AffixWeights)
        .Field("BodyShape", &CatSOData::BodyShape);
}

void CustomerSOData::Describe(Schema<CustomerSOData>& s) {
    s.Field("Id", &CustomerSOData::Id)
        .Field("Name", &CustomerSOData::Name)
        .Field("Description", &CustomerSOData::Description)
        .Field("BodyShape", &CustomerSOData::BodyShape)
        .Field("OutsideChats", &CustomerSOData::OutsideChats)
        .Field("Chats", &CustomerSOData::Chats)
        .Field("SitDownAnimation", &CustomerSOData::SitDownAnimation);
}

void ChatDetail::Describe(Schema<ChatDetail>& s) {
    s.Field("ID", &ChatDetail::ID).Field("Content", &ChatDetail::Content);
}

void CommentSOData::Describe(Schema<CommentSOData>& s) {
    s.Field("Id", &CommentSOData::Id)
        .Field("CustomerId", &CommentSOData::CustomerId)
        .Field("Stars", &CommentSOData::Stars)
        .Field("Likes", &CommentSOData::Likes)
        .Field("Content", &CommentSOData::Content);
}

void CommentMissionSoData::Describe(Schema<CommentMissionSoData>& s) {
    s.Field("Id", &CommentMissionSoData::Id)
        .Field("RequiredTableCount", &CommentMissionSoData::RequiredTableCount)
        .Field("CompleteCount", &CommentMissionSoData::CompleteCount)
        .Field("Reward", &CommentMissionSoData::Reward);
}

void Job::Describe(Schema<Job>& s) {
    s.Field("Id", &Job::Id)
        .Field("Type", &Job::Type)
        .Field("Name", &Job::Name)
        .Field("Employees", &Job::Employees)
        .Field("Content", &Job::Content);
}

void Employee::Describe(Schema<Employee>& s) {
    s.Field("Id", &Employee::Id)
        .Field("Type", &Employee::Type)
        .Field("Evaluate", &Employee::Evaluate)
        .Field("Cost", &Employee::Cost)
        .Field("Precondition", &Employee::Precondition)
        .Field("GachaCat", &Employee::GachaCat);
}

void JobLevelDetail::Describe(Schema<JobLevelDetail>& s) {
    s.Field("Type", &JobLevelDetail::Type)
        .Field("Level", &JobLevelDetail::Level)
        .Field("Evaluate", &JobLevelDetail::Evaluate)
        .Field("UpgradeCost", &JobLevelDetail::UpgradeCost)
        .Field("UpgradeMaterialCost", &JobLevelDetail::UpgradeMaterialCost)
        .Field("Skills", &JobLevelDetail::Skills);
}

// Type stands on the group and again on its detail rows. The two are read independently and not
// compared here, so they have to be kept in step in the file.
void JobLevel::Describe(Schema<JobLevel>& s) {
    s.Field("Type", &JobLevel::Type).Field("Details", &JobLevel::Details);
}

// owned, used and locked give the state before anything is stored. The keys follow the members'
// spelling, so all are lower case at the start except Skills.
void FacilityInfoDetail::Describe(Schema<FacilityInfoDetail>& s) {
    s.Field("level", &FacilityInfoDetail::level)
        .Field("price", &FacilityInfoDetail::price)
        .Field("evaluate", &FacilityInfoDetail::evaluate)
        .Field("tableID", &FacilityInfoDetail::tableID)
        .Field("id", &FacilityInfoDetail::id)
        .Field("type", &FacilityInfoDetail::type)
        .Field("name", &FacilityInfoDetail::name)
        .Field("label", &FacilityInfoDetail::label)
        .Field("preconditions", &FacilityInfoDetail::preconditions)
        .Field("owned", &FacilityInfoDetail::owned)
        .Field("show", &FacilityInfoDetail::show)
        .Field("used", &FacilityInfoDetail::used)
        .Field("locked", &FacilityInfoDetail::locked)
        .Field("linkings", &FacilityInfoDetail::linkings)
        .Field("Skills", &FacilityInfoDetail::Skills);
}

void StarLevelInfoDetail::Describe(Schema<StarLevelInfoDetail>& s) {
    s.Field("Id", &StarLevelInfoDetail::Id)
        .Field("Level", &StarLevelInfoDetail::Level)
        .Field("Name", &StarLevelInfoDetail::Name)
        .Field("Skills", &StarLevelInfoDetail::Skills)
        .Field("FacilityEvaluation", &StarLevelInfoDetail::FacilityEvaluation)
        .Field("ServiceEvaluation", &StarLevelInfoDetail::ServiceEvaluation)
        .Field("FoodEvaluation", &StarLevelInfoDetail::FoodEvaluation)
        .Field("ADRewardMoney", &StarLevelInfoDetail::ADRewardMoney);
}

// profit is a column of its own and is not worked out from price and cost, so changing one of
// those in the table does not move it. The level rows below work the same way.
void OrderMenuDetail::Describe(Schema<OrderMenuDetail>& s) {
    s.Field("evaluate", &OrderMenuDetail::evaluate)
        .Field("price", &OrderMenuDetail::price)
        .Field("cost", &OrderMenuDetail::cost)
        .Field("profit", &OrderMenuDetail::profit)
        .Field("conversionReward", &OrderMenuDetail::conversionReward)
        .Field("id", &OrderMenuDetail::id)
        .Field("name", &OrderMenuDetail::name)
        .Field("description", &OrderMenuDetail::description)
        .Field("levelUpgrade", &OrderMenuDetail::levelUpgrade)
        .Field("type", &OrderMenuDetail::type)
        .Field("hot", &OrderMenuDetail::hot);
}

void OrderMenuLevelInfoDetail::Describe(Schema<OrderMenuLevelInfoDetail>& s) {
    s.Field("LevelType", &OrderMenuLevelInfoDetail::LevelType)
        .Field("Level", &OrderMenuLevelInfoDetail::Level)
        .Field("Evaluate", &OrderMenuLevelInfoDetail::Evaluate)
        .Field("Price", &OrderMenuLevelInfoDetail::Price)
        .Field("Cost", &OrderMenuLevelInfoDetail::Cost)
        .Field("Profit", &OrderMenuLevelInfoDetail::Profit)
        .Field("LevelUpCost", &OrderMenuLevelInfoDetail::LevelUpCost)
        .Field("PreconditionStarRating", &OrderMenuLevelInfoDetail::PreconditionStarRating);
}

void OrderMenuLevelDetailList::Describe(Schema<OrderMenuLevelDetailList>& s) {
    s.Field("LevelType", &OrderMenuLevelDetailList::LevelType).Field("Details", &OrderMenuLevelDetailList::Details);
}

// Probability is taken as it stands in the row; nothing here scales the chances of a list to a
// common sum.
void Gacha::Describe(Schema<Gacha>& s) {
    s.Field("Type", &Gacha::Type).Field("Reward", &Gacha::Reward).Field("Probability", &Gacha::Probability);
}

void GachaList::Describe(Schema<GachaList>& s) {
    s.Field("Type", &GachaList::Type).Field("Gachas", &GachaList::Gachas);
}

void GachaFrequencyDetail::Describe(Schema<GachaFrequencyDetail>& s) {
    s.Field("GachaType", &GachaFrequencyDetail::GachaType)
        .Field("Index", &GachaFrequencyDetail::Index)
        .Field("CostTypeName", &GachaFrequencyDetail::CostTypeName)
        .Field("Cost", &GachaFrequencyDetail::Cost);
}

void GachaFrequency::Describe(Schema<GachaFrequency>& s) {
    s.Field("GachaType", &GachaFrequency::GachaType).Field("Details", &GachaFrequency::Details);
}

// The keys mix their first letters: preconditionsType and preconditionsNum are lower case,
// PreconditionsId is not.
void GuideMissionSOData::Describe(Schema<GuideMissionSOData>& s) {
    s.Field("MissionIndex", &GuideMissionSOData::MissionIndex)
        .Field("preconditionsType", &GuideMissionSOData::preconditionsType)
        .Field("preconditionsNum", &GuideMissionSOData::preconditionsNum)
        .Field("Description", &GuideMissionSOData::Description)
        .Field("PreconditionsId", &GuideMissionSOData::PreconditionsId)
        .Field("RewardID", &GuideMissionSOData::RewardID)
        .Field("Within", &GuideMissionSOData::Within)
        .Field("IsPermanentRecord", &GuideMissionSOData::IsPermanentRecord);
}

void RewardContentDetail::Describe(Schema<RewardContentDetail>& s) {
    s.Field("Type", &RewardContentDetail::Type)
        .Field("Content", &RewardContentDetail::Content)
        .Field("Value", &RewardContentDetail::Value);
}

// The column "Describe" goes into a member called Description, because a struct cannot have a data
// member with the same name as its function Describe.
void RewardDetail::Describe(Schema<RewardDetail>& s) {
    s.Field("Id", &RewardDetail::Id)
        .Field("Content", &RewardDetail::Content)
        .Field("Describe", &RewardDetail::Description);
}

// Conversations has no column here; StoryData fills it from StoryContentSO. Precondition holds the
// SectionID that must be unlocked before this section can be triggered.
void StorySection::Describe(Schema<StorySection>& s) {
    s.Field("SectionID", &StorySection::SectionID)
        .Field("SectionName", &StorySection::SectionName)
        .Field("Roles", &StorySection::Roles)
        .Field("Precondition", &StorySection::Precondition)
        .Field("RewardCoins", &StorySection::RewardCoins);
}

// ChestIDList refers to the Ids of StoryRewardSO. Locked is only a starting value: StoryData sets
// it for a chapter without unlocked sections and clears it when one is unlocked.
void StoryChapter::Describe(Schema<StoryChapter>& s) {
    s.Field("ChapterID", &StoryChapter::ChapterID)
        .Field("ChapterName", &StoryChapter::ChapterName)
        .Field("ChestIDList", &StoryChapter::ChestIDList)
        .Field("Sections", &StoryChapter::Sections)
        .Field("Locked", &StoryChapter::Locked);
}

// One file nests series, chapters and sections, and the three schemas read a level each.
void StorySerial::Describe(Schema<StorySerial>& s) {
    s.Field("SeriesID", &StorySerial::SeriesID)
        .Field("SeriesName", &StorySerial::SeriesName)
        .Field("Chapters", &StorySerial::Chapters);
}

// Id is the SectionID that the conversation belongs to. StoryData throws a ContentError for one
// that no section has, so a section removed from StorySO must lose its row here too.
void StoryContentSOData::Describe(Schema<StoryContentSOData>& s) {
    s.Field("Id", &StoryContentSOData::Id).Field("Conversation", &StoryContentSOData::Conversation);
}

// ProgressPoint counts unlocked sections of the chapter: a chest at 3 can be opened once three are
// unlocked. It has to be at least 1, since redeemed starts at 0 and a chest opens only above it.
void StoryRewardSOData::Describe(Schema<StoryRewardSOData>& s) {
    s.Field("Id", &StoryRewardSOData::Id)
        .Field("RewardId", &StoryRewardSOData::RewardId)
        .Field("ChestLevel", &StoryRewardSOData::ChestLevel)
        .Field("ProgressPoint", &StoryRewardSOData::ProgressPoint);
}

// Defines the loader of one table from two names. VELVARO_TABLE(CatSO, Cats) reads the list under
// the key "Cats" in "TableAssets/CatSO" and returns a CatSO with its name and rows. Renaming a
// table struct or its list member therefore also changes the path or the key that is looked up.
// The table is returned by value, so a caller such as StoryData may alter or empty its rows
// without touching another caller's.
#define VELVARO_TABLE(Table, list)                                                        \
    template <>                                                                           \
    Table ResourcesLoadSO<Table>() {                                                      \
        return {{#Table}, ReadList<decltype(Table::list)>("TableAssets/" #Table, #list)}; \
    }

// The second name must be spelled exactly as both the struct's member and the file's key, which is
// why infos, infoList and Frequences stand as they are.
VELVARO_TABLE(AccessorySO, Accessories)
VELVARO_TABLE(AffixSO, infoList)
VELVARO_TABLE(BackSO, Backs)
VELVARO_TABLE(CatSO, Cats)
VELVARO_TABLE(ChatSO, Chats)
VELVARO_TABLE(ClothesSO, Clothes)
VELVARO_TABLE(ClothingLevelSO, Levels)
VELVARO_TABLE(ColorSO, CatBreed)
VELVARO_TABLE(CommentMissionSO, Missions)
VELVARO_TABLE(CommentSO, Comments)
VELVARO_TABLE(CustomerSO, Customers)
VELVARO_TABLE(DressUpSO, Expansion)
VELVARO_TABLE(EmployeeSO, employees)
VELVARO_TABLE(FaceSO, Faces)
VELVARO_TABLE(FacilitySO, infos)
VELVARO_TABLE(GachaFrequencySO, Frequences)
VELVARO_TABLE(GachaSO, Gachas)
VELVARO_TABLE(GuideMissionSO, Missions)
VELVARO_TABLE(HeadSO, Head)
VELVARO_TABLE(JobLevelSO, Levels)
VELVARO_TABLE(JobSO, Jobs)
VELVARO_TABLE(MenuLevelSO, infoList)
VELVARO_TABLE(OrderMenuSO, infos)
VELVARO_TABLE(RewardSO, infos)
VELVARO_TABLE(SkillSO, Details)
VELVARO_TABLE(StarLevelSO, infos)
VELVARO_TABLE(StorySO, SerialStories)
VELVARO_TABLE(StoryContentSO, Contents)
VELVARO_TABLE(StoryRewardSO, Chests)

std::vector<std::string> LoadCatNames() {
    // The names are bare strings outside TableAssets and have no table struct, so this calls
    // ReadList directly instead of going through the macro.
    return ReadList<std::vector<std::string>>("Cat/Names", "Names");
}

}  // namespace velvaro
