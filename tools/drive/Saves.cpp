/*
 * Builds saved progress out of recorded steps. Each With call copies the save and appends a step,
 * so the game's models stay untouched until WriteTo runs the steps, in the order they were added,
 * inside a temporary engine. The presets grow out of one another, from an empty save through
 * AfterTutorial and AllFeaturesOpen to FullCafe and LateGame, so a step can count on what the
 * steps before it did. Where two steps set the same value, the later one wins.
 */
#include "tools/drive/Saves.h"

#include "data/merge/MergeStore.h"
#include "data/missions/FeatureTutorials.h"
#include "data/storage/SavedPrefsEx.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Stage.h"
#include "platform/StoredSettings.h"
#include "screens/firstplay/StarterCafe.h"
#include "tools/drive/Driver.h"

namespace velvaro {
namespace {

// The cost is read and credited before the unlock, so hiring does not depend on the coins that the
// save holds at that point.
void Hire(DataModal& data, Job& job) {
    data.ProfileData().AddMoney(data.JobData().GetUnlockCost(job), "test");
    data.JobData().Unlock(job);
}

void Furnish(DataModal& data, FacilityData& facility) {
    data.FacilityInfo().BuyFacility(facility);
    data.FacilityInfo().DidChangeSkin(facility);
}

}  // namespace

// Works on a copy, so one preset can be extended in several directions without the variants
// affecting each other.
Save Save::With(std::function<void(DataModal&)> step) const {
    Save save = *this;
    save._steps.push_back(std::move(step));
    return save;
}

// Sets the total rather than adding to it. The difference is worked out when the step runs: with
// 500 coins in hand, WithCoins(3000) adds 2500 and WithCoins(0) adds -500. Steps placed after it
// can still change the total.
Save Save::WithCoins(int coins) const {
    return With([coins](DataModal& data) { data.ProfileData().AddMoney(coins - data.ProfileData().Money(), "test"); });
}

Save Save::WithInt(std::string key, int value) const {
    return With([=](DataModal&) { SavedPrefsEx::SetInt(key, value); });
}

Save Save::WithString(std::string key, std::string value) const {
    return With([=](DataModal&) { SavedPrefsEx::SetString(key, value); });
}

Save Save::WithFacilities(std::vector<std::string> ids) const {
    return With([=](DataModal& data) {
        for (const std::string& id : ids) {
            FacilityData* facility = data.FacilityInfo().Find(id);
            // Surfaces only when WriteTo runs the step, not where the save is put together.
            if (!facility) throw std::invalid_argument("no facility " + id);
            Furnish(data, *facility);
        }
    });
}

// AtMission(16) stores 16 as the current mission and 15 as the last completed one.
Save Save::AtMission(int number) const {
    return WithInt(std::string(GuideMissionData::INDEX_SAVE_NAME), number)
        .WithInt(std::string(GuideMissionData::COMPLETE_INDEX_SAVE_NAME), number - 1);
}

Save Save::WithStaff(std::vector<JobType> jobs) const {
    return With([=](DataModal& data) {
        for (const JobType type : jobs) Hire(data, *data.JobData().GetJob(type));
    });
}

Save Save::WithoutFeatureTutorials() const {
    using namespace FeatureTutorials;
    return WithInt(std::string(kStarRatingKey), 0)
        .WithInt(std::string(TEACH_CLOTHES), 1)
        .WithInt(std::string(TEACH_GACHA), teachEndIndex)
        .WithInt(std::string(MergeStore::KEY_TUTORIAL), 1);
}

Save Save::WaitingForUpload() const {
    Save save = *this;
    save._waitingForUpload = true;
    return save;
}

void Save::WriteTo(const std::filesystem::path& dataFolder) const {
    // A save without steps leaves the folder as it is, even when it is marked as waiting for
    // upload.
    if (_steps.empty()) return;
    const VirtualTime time;
    const Engine engine(time);
    // A fixed seed, so that steps which draw from Random get the same numbers on each run.
    Random::Seed(1);
    StoredSettings::Open(dataFolder / "settings.db");
    // Has to be in the scene before the first step, or what the steps write would not be queued
    // for upload.
    if (_waitingForUpload) Stage::Current().Scene().AddChild("SavedPrefsEx").Add<SavedPrefsEx>();
    for (const auto& step : _steps) step(DataModal::Instance());
}

Save Saves::AfterTutorial() {
    return Empty().With([](DataModal& data) {
        for (const StarterCafe::Area& area : StarterCafe::NewbieFaciliyData()) {
            StarterCafe::NewbieStartBuildFacility(area);
            DidGuideMission(area.action);
        }
        data.GuideMissionData().SaveHistory(true);
        StarterCafe::LearnRecipes();
        data.ProfileData().SetStoreName(std::string(Driver::kStoreName));
        data.ProfileData().SetNewbie(false);
        data.GachaData().AddGachaTickets(StarterCafe::kTickets);
    });
}

Save Saves::AllFeaturesOpen() {
    return AfterTutorial().WithStaff({JobType::Waiter}).WithoutFeatureTutorials().AtMission(60);
}

Save Saves::FullCafe() {
    return AllFeaturesOpen()
        .With([](DataModal& data) {
            for (FacilityData* facility : data.FacilityInfo().List()) {
                if (facility->Level() == 1 && !facility->Owned()) Furnish(data, *facility);
            }
            for (OrderMenuDetailData* recipe : data.OrderMenuData().List())
                data.OrderMenuData().NewRecipe(*recipe, false);
            for (const Employee& slot : ResourcesLoadSO<EmployeeSO>().employees) {
                // The check goes by slot and the hiring by job type, which fills that job's next
                // slot. The waiter hired in AllFeaturesOpen is therefore passed over here, and a
                // further waiter slot still gets filled.
                if (!data.JobData().IsUnlocked(slot.Id)) Hire(data, *data.JobData().GetJob(slot.Type));
            }
            // Every level that all this has earned, so that no presentation is still to come.
            for (int level = 0; level < 15; ++level) data.StarRatingData().TryNext();
        })
        .WithCoins(0);
}

Save Saves::MiddleGame() {
    return AfterTutorial().WithStaff({JobType::Waiter, JobType::Chef}).AtMission(16).WithCoins(3000);
}

// FullCafe ends at 0 coins, so this adds the whole two million. The 60 tickets come on top of
// those from AfterTutorial.
Save Saves::LateGame() {
    return FullCafe().WithCoins(2'000'000).With([](DataModal& data) { data.GachaData().AddGachaTickets(60); });
}

}  // namespace velvaro
