/*
 * Counts the player's actions in memory under their enum names and stores them all as one JSON
 * object. Each change passes through SetCount to Save, which renews the token of the delayed
 * write, so that a burst ends in one write. A long burst or the quit writes at once instead.
 */
#include "data/missions/GuideMissionHistory.h"

#include <nlohmann/json.hpp>

#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/Engine.h"

namespace velvaro {
namespace {

constexpr int kMostDeferredChanges = 30;
constexpr float kSaveDelaySeconds = 1;

std::string KeyOf(GuideMissionActionType type) {
    return std::string(EnumName(type));
}

// A count of an action that the game does not know is damage as much as a count that is no count.
OrderedMap<int> ReadRecords() {
    OrderedMap<int> records;
    Stored::ReadObject(
        GuideMissionHistory::History_SAVE_NAME,
        [&](const std::string& name, const Stored::Json& count) {
            const bool known = EnumFromName<GuideMissionActionType>(name) && Stored::IsCount(count);
            if (known) records[name] = count.get<int>();
            return known;
        },
        [&] { records = {}; });
    return records;
}

}  // namespace

GuideMissionHistory::GuideMissionHistory() : _records(ReadRecords()) {
    Engine::Instance()->OnQuit.Connect(this, [this] {
        // Grants that are handed over later in the quit may still count actions, and no frame follows.
        _quitting = true;
        dataSave();
    });
}

int GuideMissionHistory::GetActionDidTimes(GuideMissionActionType type) const {
    const auto found = _records.find(KeyOf(type));
    return found == _records.end() ? 0 : found->second;
}

bool GuideMissionHistory::CheckRecordContainsKey(GuideMissionActionType type) const {
    return _records.count(KeyOf(type)) > 0;
}

void GuideMissionHistory::DidMissionAction(GuideMissionActionType type) {
    SetCount(type, SaturatingAdd(GetActionDidTimes(type), 1));
}

// Stores a zero rather than erasing the entry, so CheckRecordContainsKey still answers true
// afterwards.
void GuideMissionHistory::ResetMissionAction(GuideMissionActionType type) {
    SetCount(type, 0);
}

void GuideMissionHistory::SetCount(GuideMissionActionType type, int count) {
    _records[KeyOf(type)] = count;
    Save(false);
}

void GuideMissionHistory::Save(bool forceRecord) {
    const CancelToken token = _saveCts.Renew();
    if (forceRecord) {
        // A count of 0 means that nothing has changed since the last write, so there is nothing to
        // force out.
        if (_saveDelayCount > 0) dataSave();
    } else if (_quitting || _saveDelayCount >= kMostDeferredChanges) {
        // Changes that keep coming within the delay would put the write off for ever. After 30
        // deferred changes the 31st finds the count at 30 and is written here, and dataSave starts
        // the count again at 0.
        dataSave();
    } else {
        ++_saveDelayCount;
        Run(WriteLater(token));
    }
}

Task<> GuideMissionHistory::WriteLater(CancelToken token) {
    // A wait that ends in any other way than by running its full time writes nothing.
    if (co_await Delay(kSaveDelaySeconds, token) == Wait::Done) dataSave();
}

void GuideMissionHistory::dataSave() {
    _saveDelayCount = 0;
    SavedPrefsEx::SetString(History_SAVE_NAME, Stored::ToJson(_records));
}

}  // namespace velvaro
