// The guide missions, which lead the player on one at a time and open the features, and the paying of rewards.
#pragma once

#include "data/missions/GuideMissionDetailData.h"
#include "data/missions/GuideMissionHistory.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace velvaro {

// The one entry for every counted action of the player, from any room.
void DidGuideMission(GuideMissionActionType action);

class GuideMissionData : public Object {
public:
    static constexpr std::string_view INDEX_SAVE_NAME = "GuideMission_Index";
    static constexpr std::string_view COMPLETE_INDEX_SAVE_NAME = "GuideMission_CompleteIndex";

    GuideMissionData();

    const std::vector<GuideMissionDetailData>& List() const { return _list; }
    // The current mission's number, from 1.
    int Index() const { return _index; }
    int CompleteIndex() const { return _completeIndex; }
    bool IsAllMissionComplete() const { return _index > static_cast<int>(_list.size()); }
    // The current mission, or the last when all have been claimed.
    const GuideMissionDetailData& Detail() const;
    const GuideMissionHistory& Histories() const { return _histories; }

    // The feature gates: whether the first mission of the kind has been reached, or completed.
    bool IsMissionFirstEnabled(GuideMissionActionType type) const { return GetMissionFirstIndex(type) < _index; }
    bool IsMissionFirstCompleted(GuideMissionActionType type) const {
        return GetMissionFirstIndex(type) < _completeIndex;
    }
    int GetMissionFirstIndex(GuideMissionActionType type) const;

    void DidMissionAction(GuideMissionActionType type);
    void SaveHistory(bool forceRecord) { _histories.Save(forceRecord); }
    // The progress on the current mission, which may exceed what it asks for.
    int GetMissionDidTimes() const;
    bool IsMissionCompleted() const { return !IsAllMissionComplete() && _index == _completeIndex; }
    // Tests the current mission, and records it when it is complete. Nothing else does.
    bool TryMissionCompleted();

    const RewardDetail* GetRewardDetail(std::string_view rewardId) const;
    const RewardDetail* RewarrdDetail() const { return GetRewardDetail(Detail().RewardID()); }
    // Gives the reward row by row, each after the one before has been presented. When the task is ended or the game
    // quits, the remaining rows are given unseen.
    static Task<> ReceiveAward(RewardDetail reward, bool showDialog);
    // Rows that are promised but not yet given wait in the stored settings, written in the same frame as whatever
    // earned them, so that a game that ends without quitting loses none: the next launch gives them unseen.
    static constexpr std::string_view HELD_REWARDS_SAVE_NAME = "GuideMission_HeldRewards";
    static void HoldRows(const std::vector<RewardContentDetail>& rows);
    static void ReleaseRow(const RewardContentDetail& row);
    static void GiveHeldRows();
    // Claims the current mission's reward and moves on to the next mission.
    void DidReceiveAward();

    // For the debug controls. They store nothing, and the caller shows their answer as a toast.
    [[nodiscard]] std::string DebugUse_OnCompleteCurrentMission();
    [[nodiscard]] std::string DebugUse_OnResetCurrentMission();

    // An action of the current mission's kind has been counted.
    Signal<> OnCurrentMissionAction;

private:
    void SetIndex(int index);
    bool IsFulfilled() const;
    bool IsStateReached() const;

    std::vector<GuideMissionDetailData> _list;
    std::vector<RewardDetail> _rewards = ResourcesLoadSO<RewardSO>().infos;
    GuideMissionHistory _histories;
    int _index = 1;
    int _completeIndex = 0;
};

}  // namespace velvaro
