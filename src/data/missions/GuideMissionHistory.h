// How often the player has done each counted action. A burst of changes is stored a second after its last one.
#pragma once

#include "data/common/OrderedMap.h"
#include "data/tables/MissionTables.h"
#include "engine/async/Cancel.h"
#include "engine/core/Object.h"

namespace velvaro {

class GuideMissionHistory : public Object {
public:
    static constexpr std::string_view History_SAVE_NAME = "GuideMission_History";

    GuideMissionHistory();

    int GetActionDidTimes(GuideMissionActionType type) const;
    bool CheckRecordContainsKey(GuideMissionActionType type) const;
    void DidMissionAction(GuideMissionActionType type);
    void ResetMissionAction(GuideMissionActionType type);
    // Forced, it writes pending changes at once.
    void Save(bool forceRecord);

private:
    void SetCount(GuideMissionActionType type, int count);
    Task<void> WriteLater(CancelToken token);
    void dataSave();

    OrderedMap<int> _records;
    int _saveDelayCount = 0;
    CancelSource _saveCts;
    bool _quitting = false;
};

}  // namespace velvaro
