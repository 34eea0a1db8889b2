// One guide mission.
#pragma once

#include "data/tables/MissionTables.h"

namespace velvaro {

// Owns its copy of one mission table row and never changes it after construction. The text
// accessors return references into that row, so a caller that keeps a text beyond this object's
// life, or past a reallocation of the vector that holds it, must copy it.
class GuideMissionDetailData {
public:
    explicit GuideMissionDetailData(GuideMissionSOData missionData) : _missionData(std::move(missionData)) {}

    int Index() const { return _missionData.MissionIndex; }
    GuideMissionActionType PreconditionsActionType() const { return _missionData.preconditionsType; }
    int PreconditionsNum() const { return _missionData.preconditionsNum; }
    const std::string& Describe() const { return _missionData.Description; }
    const std::string& UnlockedPreconditionsId() const { return _missionData.PreconditionsId; }
    const std::string& RewardID() const { return _missionData.RewardID; }
    WithinMissionGuide Within() const { return _missionData.Within; }
    bool IsPermanentRecord() const { return _missionData.IsPermanentRecord; }

private:
    GuideMissionSOData _missionData;
};

}  // namespace velvaro
