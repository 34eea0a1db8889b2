/*
 * Runs the guide missions one after another: it counts actions, judges the current mission,
 * records its completion and pays its reward. An action enters through DidMissionAction,
 * TryMissionCompleted raises _completeIndex to _index, and DidReceiveAward pays and moves _index
 * on, which leaves _completeIndex one behind. Depending on the mission, progress comes from a
 * counter, a tutorial flag or the state of facilities, jobs and stars. Reward rows are written to
 * the settings before they are given, and GiveHeldRows gives those that an interrupted run left
 * there.
 */
#include "data/missions/GuideMissionData.h"

#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "data/common/PendingGrant.h"
#include "data/merge/MergeStore.h"
#include "data/missions/FeatureTutorials.h"
#include "data/missions/RewardPresenter.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace velvaro {
namespace {

using Action = GuideMissionActionType;
using Guide = WithinMissionGuide;

// Without a presenter it is done when it returns.
Task<> GiveRow(RewardContentDetail row, RewardPresenter* presenter) {
    DataModal& data = DataModal::Instance();
    if (row.Type == "RECIPE") {
        OrderMenuDetailData* recipe = data.OrderMenuData().NewRecipeById(row.Content, true);
        // A new star level is presented after the recipe that earned it.
        PendingGrant starLevel([&data] { data.StarRatingData().TryNext(); });
        if (presenter && recipe) co_await presenter->ShowRecipe(recipe);
        starLevel.HandOver();
    } else if (row.Type == "CLOTHING") {
        const CollectedFragments fragments = data.ClothesData().Collect(row.Content, row.Value);
        if (presenter) co_await presenter->ShowClothes(row.Content, fragments);
    } else if (row.Type == "MERTIALS" && row.Content == "ALL") {
        MergeStore::AddMaterailSet(row.Value);
        if (presenter) co_await presenter->ShowMaterialSet(row.Value);
    } else if (row.Type == "MERTIALS") {
        const int kind = row.Content == "DYNAMIC" ? MergeStore::AddLeastMaterial(row.Value)
                                                  : MergeStore::AddMaterial(row.Content, row.Value);
        if (presenter && kind > 0) co_await presenter->ShowMaterial(kind, row.Value);
    } else if (row.Type == "C_MONEY") {
        data.ProfileData().AddMoney(row.Value, "完成任務獎勵");
        if (presenter) co_await presenter->ShowCoins(row.Value);
    } else if (row.Type == "GACHA") {
        data.GachaData().AddGachaTickets(row.Value);
        if (presenter) co_await presenter->ShowTickets(row.Value);
    }
}

// A held row as it was written: its kind, what it names and how many.
std::optional<RewardContentDetail> HeldRow(const std::string& text) {
    // The form is that of HoldRows: "MERTIALS,ALL,2" gives two of each material. Other than three
    // parts, or a third that is no number, gives no row, so a Content must not hold a comma.
    const std::vector<std::string> parts = Split(text, ',');
    const std::optional<int> value = parts.size() == 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!value) return std::nullopt;
    return RewardContentDetail{parts[0], parts[1], *value};
}

// Without the server's copy, the rows that can be read are given.
std::vector<std::string> ReadHeldRows() {
    std::vector<std::string> held;
    const auto isRow = [](const std::string& text) { return HeldRow(text).has_value(); };
    Stored::Checked(GuideMissionData::HELD_REWARDS_SAVE_NAME, [&] {
        held = Stored::ReadTextArray(GuideMissionData::HELD_REWARDS_SAVE_NAME);
        return std::ranges::all_of(held, isRow);
    });
    std::erase_if(held, std::not_fn(isRow));
    return held;
}

bool IsStarLevelReached(const std::string& key) {
    const StarRatingData& rating = DataModal::Instance().StarRatingData();
    for (int position = 0; const StarLevelInfoDetail& level : rating.List()) {
        // A key is the id and level joined by an underscore. One that matches the third row has
        // position 2 and is reached once Index() is 2 or more.
        if (fmt::format("{}_{}", level.Id, level.Level) == key) return rating.Index() >= position;
        ++position;
    }
    Log::Error("請確認 {} 是否是規定的星級id", key);
    return false;
}

}  // namespace

void DidGuideMission(GuideMissionActionType action) {
    DataModal::Instance().GuideMissionData().DidMissionAction(action);
}

GuideMissionData::GuideMissionData() {
    for (GuideMissionSOData& row : ResourcesLoadSO<GuideMissionSO>().Missions) _list.emplace_back(std::move(row));
    int index = 1;
    const bool indexSound = Stored::Checked(INDEX_SAVE_NAME, [&] {
        index = StoredSettings::GetInt(INDEX_SAVE_NAME, 1);
        // One past the last mission is valid, as DidReceiveAward stores it after the last reward:
        // with 10 missions the range is 1 to 11.
        return index >= 1 && index <= Count(_list) + 1;
    });
    int completeIndex = 0;
    const bool completeSound = Stored::Checked(COMPLETE_INDEX_SAVE_NAME, [&] {
        completeIndex = StoredSettings::GetInt(COMPLETE_INDEX_SAVE_NAME, indexSound ? index - 1 : 0);
        // Equal to the index means completed with the reward not yet taken; one less means still
        // under way.
        return completeIndex >= 0 && completeIndex <= (indexSound ? index : Count(_list));
    });
    // Either stands in for the other, so that nothing is paid twice and no feature that was open shuts: the nearest
    // bound would do both. A damaged index is the mission after the last one completed.
    if (!indexSound) index = completeSound ? completeIndex + 1 : std::clamp(index, 1, Count(_list) + 1);
    // An index of 5 gives 4 here, so mission 5 has to be judged again.
    if (!completeSound) completeIndex = index - 1;
    SetIndex(index);
    _completeIndex = completeIndex;
}

void GuideMissionData::SetIndex(int index) {
    _index = index;
    if (!FindRow(_list, &GuideMissionDetailData::Index, index)) Log::Info("任務進度超出資料設定範圍");
}

const GuideMissionDetailData& GuideMissionData::Detail() const {
    const auto* mission = FindRow(_list, &GuideMissionDetailData::Index, _index);
    // Past the last mission this still answers with the last row, which is why DidMissionAction,
    // TryMissionCompleted and DidReceiveAward test IsAllMissionComplete first.
    return mission ? *mission : _list.at(_list.size() - 1);
}

int GuideMissionData::GetMissionFirstIndex(GuideMissionActionType type) const {
    const auto* first = FindRow(_list, &GuideMissionDetailData::PreconditionsActionType, type);
    if (!first) Log::Error("找不到任務{}", EnumName(type));
    return first ? static_cast<int>(first - _list.data()) : 0;
}

void GuideMissionData::DidMissionAction(GuideMissionActionType type) {
    _histories.DidMissionAction(type);
    if (IsAllMissionComplete() || Detail().PreconditionsActionType() != type) return;
    // Missions without a permanent record are measured by this counter, which is reset when a
    // reward is taken, so actions done during earlier missions do not help them. The others use
    // the action's own counter, raised above, or a state.
    if (!Detail().IsPermanentRecord()) _histories.DidMissionAction(Action::MissionCollection);
    OnCurrentMissionAction.Raise();
}

int GuideMissionData::GetMissionDidTimes() const {
    const GuideMissionDetailData& mission = Detail();
    const Action type = mission.PreconditionsActionType();
    if (!mission.IsPermanentRecord()) return _histories.GetActionDidTimes(Action::MissionCollection);
    if (FeatureTutorials::IsTutorial(type)) return FeatureTutorials::IsFirstTime(type) ? 0 : 1;

    const Guide within = mission.Within();
    // These missions ask for a state, not a number, so their progress is 0 or 1. UpgradeEmployee
    // is left out because IsFulfilled counts it.
    const bool showsState = (within >= Guide::UI_Facivlity && within <= Guide::UI_FacivlityWithOutdoor) ||
                            within == Guide::UI_StarRating ||
                            (within == Guide::UI_Job && type != Action::UpgradeEmployee);
    if (showsState) return IsStateReached() ? 1 : 0;
    return _histories.GetActionDidTimes(type);
}

bool GuideMissionData::TryMissionCompleted() {
    // Returning here keeps a completed mission completed even if its state is later lost, and
    // spares a second save and log event.
    if (IsMissionCompleted()) return true;
    if (IsAllMissionComplete() || !IsFulfilled()) return false;
    _completeIndex = _index;
    SavedPrefsEx::SetInt(COMPLETE_INDEX_SAVE_NAME, _completeIndex);
    LogEventHelper::guide_mission_log(_completeIndex);
    return true;
}

bool GuideMissionData::IsFulfilled() const {
    const GuideMissionDetailData& mission = Detail();
    const Action type = mission.PreconditionsActionType();
    const auto reached = [&](Action counter) {
        return _histories.GetActionDidTimes(counter) >= mission.PreconditionsNum();
    };

    if (!mission.IsPermanentRecord()) return reached(Action::MissionCollection);
    // The ranges here and below rest on the order of GuideMissionActionType's values: one inserted
    // or moved may fall into another branch.
    if (type >= Action::CleanOutside && type <= Action::UpgradeEmployee) return reached(type);
    if (FeatureTutorials::IsTutorial(type)) return !FeatureTutorials::IsFirstTime(type);
    if (type >= Action::BuyFacility && type <= Action::StarLevelUp) return IsStateReached();
    if (type != Action::UnlockSkyterrace) Log::Error("未設定 GuideMissionActionType: {}", EnumName(type));
    return false;
}

// What the mission's id names depends on where its go button leads.
bool GuideMissionData::IsStateReached() const {
    const Guide within = Detail().Within();
    const std::string& id = Detail().UnlockedPreconditionsId();
    if (within >= Guide::UI_FacivlityWithLobby && within <= Guide::UI_FacivlityWithOutdoor) {
        const FacilityData* facility = DataModal::Instance().FacilityInfo().Find(id);
        return facility && facility->Owned();
    }
    if (within == Guide::UI_Job) return DataModal::Instance().JobData().IsUnlocked(id);
    return within == Guide::UI_StarRating && IsStarLevelReached(id);
}

const RewardDetail* GuideMissionData::GetRewardDetail(std::string_view rewardId) const {
    return FindRow(_rewards, &RewardDetail::Id, rewardId);
}

Task<> GuideMissionData::ReceiveAward(RewardDetail reward, bool showDialog) {
    const auto& rows = reward.Content;
    // Everything is on record before the first row is given, so rows that are not reached can be
    // given later by GiveHeldRows.
    HoldRows(rows);
    size_t next = 0;
    const auto give = [&](RewardPresenter* presenter) {
        // Released before it is given, so that no later GiveHeldRows can give it a second time.
        // next moves on before the presenter is awaited, so remainder starts at the row after.
        ReleaseRow(rows[next]);
        return GiveRow(rows[next++], presenter);
    };
    // It shares next with the loop below, so it gives only rows that the loop has not begun, and
    // nothing once the loop is through.
    const PendingGrant remainder([&] {
        while (next < rows.size()) give(nullptr).Result();
    });
    while (next < rows.size()) co_await give(showDialog ? RewardPresenter::Installed() : nullptr);
}

void GuideMissionData::HoldRows(const std::vector<RewardContentDetail>& rows) {
    std::vector<std::string> held = ReadHeldRows();
    for (const auto& [type, content, value] : rows) held.push_back(fmt::format("{},{},{}", type, content, value));
    SavedPrefsEx::SetString(HELD_REWARDS_SAVE_NAME, Stored::ToJson(held));
}

void GuideMissionData::ReleaseRow(const RewardContentDetail& row) {
    std::vector<std::string> held = ReadHeldRows();
    const auto found = std::ranges::find(held, fmt::format("{},{},{}", row.Type, row.Content, row.Value));
    if (found == held.end()) return;
    // One entry only: two equal rows of a reward are held as two entries, and releasing the first
    // must keep the second.
    held.erase(found);
    SavedPrefsEx::SetString(HELD_REWARDS_SAVE_NAME, Stored::ToJson(held));
}

void GuideMissionData::GiveHeldRows() {
    const std::vector<std::string> held = ReadHeldRows();
    if (held.empty()) return;
    // Emptied before giving, so that a run broken off in the loop does not give the same rows
    // again at the next call.
    SavedPrefsEx::SetString(HELD_REWARDS_SAVE_NAME, Stored::ToJson(std::vector<std::string>{}));
    for (const std::string& text : held) {
        Log::Info("補發上次未發完的獎勵 {}", text);
        GiveRow(*HeldRow(text), nullptr).Result();
    }
}

void GuideMissionData::DidReceiveAward() {
    if (IsAllMissionComplete()) return;
    // Looked up while _index still names this mission. Without a row the error is logged and the
    // missions go on all the same. Completion is not tested here; that is TryMissionCompleted's
    // part.
    if (const RewardDetail* reward = RewarrdDetail()) {
        Run(ReceiveAward(*reward, true));
    } else {
        Log::Error("RewardSO has no row \"{}\"", Detail().RewardID());
    }
    SetIndex(_index + 1);
    SavedPrefsEx::SetInt(INDEX_SAVE_NAME, _index);
    // The next mission without a permanent record must count from 0 and not from what this one
    // collected.
    _histories.ResetMissionAction(Action::MissionCollection);
}

// Changes memory only: neither setting is written here, so a new start reads the stored progress
// again.
std::string GuideMissionData::DebugUse_OnCompleteCurrentMission() {
    SetIndex(std::min(_index + 1, Count(_list) - 1));
    _completeIndex = _index - 1;
    return fmt::format("執行作弊功能: 跳過任務{}", _index);
}

std::string GuideMissionData::DebugUse_OnResetCurrentMission() {
    SetIndex(1);
    _completeIndex = 0;
    return "執行作弊功能: 重置任務進度";
}

}  // namespace velvaro
