// The guide missions, and the rewards that missions, reviews and story chests pay.
#pragma once

#include "data/tables/CommonSO.h"

namespace velvaro {

// The names are the keys of the stored counters.
enum class GuideMissionActionType {
    None,
    CleanOutside,
    CleanLobby,
    CleanKitchen,
    Order,
    MealDeliver,
    Checkout,
    Clean,
    Research,
    GenerateElement,
    CombineMaterial,
    UpgradeRecipe,
    CommentAward,
    CollectStory,
    DressUp,
    DivineDress,
    UpgradeDressUp,
    UpgradeEmployee,
    UnlockSkyterrace,
    FinishPositionTutorial,
    FinishCombineTutorial,
    FinishStarLevelTutorial,
    FinishDressUpTutorial,
    FinishDivineDressTutorial,
    BuyFacility,
    UnlockEmployeeJob,
    StarLevelUp,
    // The current mission's own progress; nothing reports it.
    MissionCollection,
};

// Where a mission's go button leads.
enum class WithinMissionGuide {
    None,
    Game_Lobby,
    Game_Kitchen,
    Game_Outside,
    Game_Outdoor,
    UI_Facivlity,
    UI_FacivlityWithLobby,
    UI_FacivlityWithKichen,
    UI_FacivlityWithOutside,
    UI_FacivlityWithOutdoor,
    UI_Job,
    UI_Comment,
    UI_StarRating,
    UI_FoodResearch,
    UI_Storage,
    UI_OrderMenu,
    UI_Cat,
    UI_Clothes,
    UI_Gacha,
};

struct GuideMissionSOData {
    static void Describe(Schema<GuideMissionSOData>& s);

    // Missions are numbered from 1, without gaps.
    int MissionIndex = 0;
    GuideMissionActionType preconditionsType{};
    int preconditionsNum = 0;
    std::string Description;
    // The facility, job slot or star level ("<Id>_<Level>") that the mission asks for.
    std::string PreconditionsId;
    std::string RewardID;
    WithinMissionGuide Within{};
    // Judged by all-time counts or the game's state, instead of by what is done while the mission is current.
    bool IsPermanentRecord = false;
};

struct RewardContentDetail {
    static void Describe(Schema<RewardContentDetail>& s);

    // RECIPE, CLOTHING, MERTIALS, C_MONEY or GACHA.
    std::string Type;
    // The recipe or the clothes item; for materials DYNAMIC, ALL or a material's name.
    std::string Content;
    int Value = 0;
};

struct RewardDetail {
    static void Describe(Schema<RewardDetail>& s);

    std::string Id;
    std::vector<RewardContentDetail> Content;
    // The table's column "Describe".
    std::string Description;
};

struct GuideMissionSO : CommonSO {
    std::vector<GuideMissionSOData> Missions;
};
struct RewardSO : CommonSO {
    std::vector<RewardDetail> infos;
};

}  // namespace velvaro
