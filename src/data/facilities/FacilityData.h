// One variant of a piece of furniture, and whether it is unlocked, owned and in use.
#pragma once

#include "data/buffs/BuffData.h"
#include "data/tables/CafeTables.h"

namespace velvaro {

class FacilityData {
public:
    explicit FacilityData(FacilityInfoDetail info);
    FacilityData(const FacilityData&) = delete;
    FacilityData& operator=(const FacilityData&) = delete;

    const std::string& Id() const { return _info.id; }
    const std::string& Type() const { return _info.type; }
    const std::string& Name() const { return _info.name; }
    const std::string& Label() const { return _info.label; }
    const std::string& Preconditions() const { return _info.preconditions; }
    int Level() const { return _info.level; }
    int Price() const { return _info.price; }
    int Evaluate() const { return _info.evaluate; }
    int TableID() const { return _info.tableID; }
    bool Show() const { return _info.show; }
    const std::vector<std::string>& Linkings() const { return _info.linkings; }
    // Null when it has none.
    const velvaro::Skill* Skill() const { return _info.Skills.empty() ? nullptr : &_info.Skills.front(); }
    ISkills Skills() const { return {Skill(), Skill() ? 1u : 0u}; }

    bool Owned() const { return _info.owned; }
    bool Used() const { return _info.used; }
    bool Locked() const { return _info.locked; }

    // Takes no coins.
    void Buy();
    void Unlock() { Change(_info.locked, false); }
    void StartUse() { Change(_info.used, true); }
    void EndUse() { Change(_info.used, false); }
    // Its use is damaged, as that of another variant of its type: true when it has read the server's copy instead.
    bool TakeCopyOfUse();
    // What is stored of it is damaged and waits for the server's copy.
    bool AwaitsCopy() const;
    // In use for this run only, in the place of a variant that awaits its copy: nothing is stored or sent, so nothing
    // of it is left once the copy is back.
    void StandInForUse() { _info.used = true; }

private:
    std::string StorageKey() const { return "FA_" + Id(); }
    // Whether what is stored is what the game writes.
    bool Load();
    void Change(bool& flag, bool value);
    void Save() const;

    FacilityInfoDetail _info;
    const FacilityInfoDetail _row;
};

}  // namespace velvaro
