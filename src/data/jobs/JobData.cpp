/*
 * Restores the jobs from one stored text, and fills slots, raises levels and moves cats while
 * keeping that text up to date. A job's cats are held by slot, and a map leads from a cat's serial
 * back to its job; the two must change together. Slots fill in order, so the number of cats is
 * also the index of the next empty slot. Levels count from 0, with -1 for a locked job. Unlocking
 * and upgrading also refresh the buffs and the evaluation.
 */
#include "data/jobs/JobData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

constexpr auto kNegativeLevel = "職位等級不可小於0, 職位:{}, 等級:{}";
constexpr auto kLevelTooHigh = "職位等級超過最大等級, 職位:{}, 等級:{}, 最大等級:{}";
constexpr auto kUnknownJob = "找不到職位:{}";

}  // namespace

JobData::JobData() {
    // When the record was not intact, what could be read of it is written back in the regular
    // form.
    if (!Stored::Checked(KEY, [this] { return LoadJobs(); })) Save();
}

// Begins by locking and emptying every job, so that it can run again without remains of an earlier
// run, and a job the record does not mention stays locked.
bool JobData::LoadJobs() {
    _catToJob.clear();
    for (Job& job : _jobs) {
        job.Level = -1;
        job.Cats.clear();
    }
    bool intact = true;
    // LoadJob stands before the && so that a damaged piece does not keep the later ones from being
    // read.
    for (const std::string& piece : Stored::ReadList(KEY, ';')) intact = LoadJob(piece) && intact;
    // A job is unlocked together with its first slot, so one left without a cat is locked: its level would count in
    // the evaluation and the buffs with nobody working.
    for (Job& job : _jobs) {
        if (job.Level < 0 || !job.Cats.empty()) continue;
        job.Level = -1;
        intact = false;
    }
    return intact;
}

// Reads "type,level,serials..." as far as it makes sense, and tells whether all of it did.
bool JobData::LoadJob(const std::string& text) {
    const auto parts = Split(text, ',');
    const auto type = ParseInt(parts[0]);
    // Save writes two commas even for a locked job, as in "2,-1,", so fewer than three parts are
    // damage.
    if (parts.size() < 3 || !type) return false;
    Job* job = GetJob(static_cast<JobType>(*type));
    // A type that the table lacks is skipped without counting as damage. The next Save drops its
    // piece, as it writes only the jobs of the table.
    if (!job) return true;

    const JobLevel* levels = LevelsOf(job->Type);
    const auto level = ParseInt(parts[1]);
    // With five steps the range is -1 to 4: a stored 9 becomes 4 and, being different, marks the
    // record as damaged. Text that is no number gives -1 and is damage as well.
    job->Level = std::clamp(level.value_or(-1), -1, levels ? Count(levels->Details) - 1 : 0);
    bool intact = level == job->Level;

    for (const std::string& part : std::span(parts).subspan(2)) {
        if (Trim(part).empty()) continue;
        const auto serial = Cat::ParseSerial(part);
        // The map refuses a serial that some job already holds. It is asked last, or a cat turned
        // away for lack of a slot would be entered as employed.
        if (serial && job->Cats.size() < job->Employees.size() && _catToJob.emplace(*serial, job).second) {
            job->Cats.push_back(*serial);
        } else {
            intact = false;
        }
    }
    // A job with cats cannot be locked, so a level of -1 is raised to 0.
    if (!job->Cats.empty()) job->Level = std::max(job->Level, 0);
    return intact;
}

void JobData::Save() const {
    std::vector<std::string> pieces;
    // Level 1 with the cats 14 and 15 in a job of type 2 gives "2,1,14,15".
    for (const Job& job : _jobs)
        pieces.push_back(fmt::format("{},{},{}", static_cast<int>(job.Type), job.Level, Join(job.Cats, ",")));
    SavedPrefsEx::SetString(KEY, Join(pieces, ";"));
    StoredSettings::Save();
}

std::vector<std::pair<JobType, std::vector<Cat*>>> JobData::GetJobCats() const {
    std::vector<std::pair<JobType, std::vector<Cat*>>> jobCats;
    for (const Job& job : _jobs) {
        auto& cats = jobCats.emplace_back(job.Type, std::vector<Cat*>{}).second;
        for (const int serial : job.Cats) cats.push_back(DataModal::Instance().CatData().GetCat(serial));
    }
    return jobCats;
}

bool JobData::IsUnlocked(std::string_view employeeId) const {
    return std::ranges::any_of(_jobs, [&](const Job& job) {
        // The slot at index 2 is filled once the job has three cats. An id that the job does not
        // list gets the index past the end, which the number of cats never exceeds.
        return std::ranges::find(job.Employees, employeeId) - job.Employees.begin() < Count(job.Cats);
    });
}

int JobData::SumEvaluate() const {
    int sum = 0;
    for (const Job& job : _jobs) {
        if (job.Level < 0) continue;
        const auto slots = SlotsOf(job.Type);
        // Counts the filled slots only, and stays within the table if it has fewer slots than the
        // job has cats.
        for (size_t i = 0; i < std::min(slots.size(), job.Cats.size()); ++i) sum += slots[i]->Evaluate;
        sum += GetJobLevelScore(job.Type, job.Level);
    }
    return sum;
}

std::vector<const Employee*> JobData::SlotsOf(JobType type) const {
    std::vector<const Employee*> slots;
    for (const Employee& slot : _employees) {
        // The pointers lead into the member table, and their order gives the slot index.
        if (slot.Type == type) slots.push_back(&slot);
    }
    return slots;
}

const Employee* JobData::GetEmployee(const Job& job) const {
    const auto slots = SlotsOf(job.Type);
    if (job.Cats.size() < slots.size()) return slots[job.Cats.size()];
    Log::Error("職位:{} index:{} 的解鎖超過最大數量{}", job.Name, job.Cats.size(), slots.size());
    return nullptr;
}

int JobData::GetUnlockCost(const Job& job) const {
    const Employee* slot = GetEmployee(job);
    return slot ? slot->Cost : kNoSlotCost;
}

// Tests the precondition alone, not the money. It may name another slot, which must be filled, or
// a facility, which must be owned; an id that is neither keeps the slot closed.
bool JobData::CanUnlock(const Job& job) const {
    const auto slots = SlotsOf(job.Type);
    if (job.Cats.size() >= slots.size()) {
        Log::Error("_employeeSO.details index OutOfRange, 職位:{}, index:{}", job.Name, job.Cats.size());
        return false;
    }
    const std::string& precondition = slots[job.Cats.size()]->Precondition;
    if (precondition.empty() || precondition == "-" || IsUnlocked(precondition)) return true;
    const FacilityData* facility = DataModal::Instance().FacilityInfo().Find(precondition);
    return facility && facility->Owned();
}

// Does not ask CanUnlock, so the precondition is the caller's to check.
Cat* JobData::Unlock(Job& job) {
    DataModal& data = DataModal::Instance();
    const Employee* slot = GetEmployee(job);
    const int cost = slot ? slot->Cost : kNoSlotCost;
    if (const int money = data.ProfileData().Money(); money < cost) {
        Log::Error("解鎖職位:{} 錢不夠, index:{}, cost:{}, money:{}", job.Name, job.Cats.size(), cost, money);
        return nullptr;
    }
    // Without a slot the cost is kNoSlotCost, which a large enough balance could still meet, so
    // the missing slot needs its own test before it is used below.
    if (!slot || job.Cats.size() >= job.Employees.size()) {
        Log::Error("貓太多了");
        return nullptr;
    }

    // The first cat takes a locked job from -1 to 0; later ones leave the level alone.
    job.Level = std::max(job.Level, 0);
    data.ProfileData().AddMoney(-cost, fmt::format("解鎖職位_{}/{}", job.Name, job.Level));
    Cat& cat = data.CatData().GetNewCat(slot->GachaCat);
    job.Cats.push_back(cat.Serial());
    _catToJob[cat.Serial()] = &job;
    Save();
    OnChangeEmployee.Raise(job.Type, Count(job.Cats) - 1, cat);
    // Comes after the level and the cats have changed, because the totals are computed from them.
    RefreshTotals();
    DidGuideMission(GuideMissionActionType::UnlockEmployeeJob);
    return &cat;
}

// Passing the job's level plus 1 looks ahead to the next step: with five steps, index 4 is the
// last and 5 gives null.
const JobLevelDetail* JobData::GetLevelDetail(const Job& job, std::optional<int> level) const {
    const int index = level.value_or(job.Level);
    if (index < 0) throw std::out_of_range(fmt::format(kNegativeLevel, job.Name, index));
    const JobLevel* levels = LevelsOf(job.Type);
    if (!levels) throw ContentError(fmt::format(kUnknownJob, job.Name));
    return index < Count(levels->Details) ? &levels->Details[index] : nullptr;
}

// More lenient than GetLevelDetail: a negative level or an unknown job is logged and scores 0, and
// a level past the end scores as the last step.
int JobData::GetJobLevelScore(JobType type, int zeroBasedLevel) const {
    if (zeroBasedLevel < 0) {
        Log::Error(kNegativeLevel, EnumName(type), zeroBasedLevel);
        return 0;
    }
    const JobLevel* levels = LevelsOf(type);
    if (!levels) {
        Log::Error(kUnknownJob, EnumName(type));
        return 0;
    }
    const int steps = Count(levels->Details);
    if (zeroBasedLevel >= steps) Log::Error(kLevelTooHigh, EnumName(type), zeroBasedLevel, steps);
    return levels->Details.at(std::min(zeroBasedLevel, steps - 1)).Evaluate;
}

// Null for a locked job as well as for one beyond its steps, so neither can be upgraded.
const JobLevelDetail* JobData::CurrentStep(const Job& job) const {
    const JobLevel* levels = LevelsOf(job.Type);
    if (!levels) {
        Log::Error(kUnknownJob, job.Name);
        return nullptr;
    }
    if (job.Level < 0 || job.Level >= Count(levels->Details)) {
        Log::Error("職位:{} index:{} 升級超過最大等級{}", job.Name, job.Level, levels->Details.size());
        return nullptr;
    }
    return &levels->Details[job.Level];
}

int JobData::GetUpgradeCost(const Job& job) const {
    const JobLevelDetail* step = CurrentStep(job);
    // The largest int serves as a price when there is no step to upgrade from.
    return step ? step->UpgradeCost : std::numeric_limits<int>::max();
}

void JobData::Upgrade(Job& job) {
    const JobLevelDetail* step = CurrentStep(job);
    if (!step) return;
    DataModal& data = DataModal::Instance();
    // The price stands on the step being left: going from level 1 to 2 costs what the entry at
    // index 1 says.
    const int cost = step->UpgradeCost;
    if (const int money = data.ProfileData().Money(); money < cost)
        return Log::Error("升級職位:{} 錢不夠, level:{}, cost:{}, money:{}", job.Name, job.Level, cost, money);
    // A cost of 0 marks the top step, not a free upgrade.
    if (cost == 0) return Log::Error("升級職位:{} 已經到最大等級", job.Name);

    ++job.Level;
    Save();
    data.ProfileData().AddMoney(-cost, fmt::format("{}職位升級", EnumName(job.Type)));
    RefreshTotals();
    data.StarRatingData().TryNext();
    DidGuideMission(GuideMissionActionType::UpgradeEmployee);
}

// ChangeEmployee has no need of this: the evaluation and the buffs depend on levels and on how
// many slots are filled, not on which cat sits where.
void JobData::RefreshTotals() {
    DataModal::Instance().BuffManager().RefreshBuff(this);
    DataModal::Instance().StarRatingData().RefreshServiceTotalEvaluation();
}

void JobData::ChangeEmployee(Job& job, int employeeIndex, Cat& cat) {
    // Throws if the slot is not filled yet; new slots are opened by Unlock only.
    const int previous = job.Cats.at(employeeIndex);
    // If the newcomer had no job, the previous cat is left without one. In an exchange, Seat
    // enters it again.
    _catToJob.erase(previous);
    // The newcomer's old slot must be found before it is seated, or the search could stop at its
    // new one. Both slots may belong to the same job: with A and B in slots 0 and 1, putting B
    // into 0 moves A to 1.
    for (Job& former : _jobs) {
        const auto slot = std::ranges::find(former.Cats, cat.Serial());
        if (slot == former.Cats.end()) continue;
        Seat(former, static_cast<int>(slot - former.Cats.begin()), *DataModal::Instance().CatData().GetCat(previous));
        break;
    }
    Seat(job, employeeIndex, cat);
    Save();
}

void JobData::Seat(Job& job, int slot, Cat& cat) {
    job.Cats[slot] = cat.Serial();
    _catToJob[cat.Serial()] = &job;
    OnChangeEmployee.Raise(job.Type, slot, cat);
}

std::optional<JobData::Place> JobData::PlaceOf(const Cat& cat) const {
    const auto employed = _catToJob.find(cat.Serial());
    if (employed == _catToJob.end()) return std::nullopt;
    const Job& job = *employed->second;
    const auto slot = std::ranges::find(job.Cats, cat.Serial());
    if (slot != job.Cats.end()) return Place{job.Type, static_cast<int>(slot - job.Cats.begin())};
    // Reached only if the map and the job's own list disagree; the cat then counts as having no
    // place.
    Log::Error("找不到貓咪, Serial: {}, Job: {}, job.Cats: {}", cat.Serial(), job.Name, Join(job.Cats, ","));
    return std::nullopt;
}

void JobData::OnCatGachaHandler(Cat& cat) {
    // The cat keeps its slot; the signal lets listeners show its new state. A cat without a job
    // raises nothing.
    if (const auto place = PlaceOf(cat)) OnChangeEmployee.Raise(place->type, place->slot, cat);
}

void JobData::RefreshSkillBuff() {
    std::vector<ISkills> skills;
    for (const JobType type :
         {JobType::Waiter, JobType::Chef, JobType::Bartender, JobType::Cashier, JobType::Dishwasher}) {
        const Job* job = GetJob(type);
        const JobLevel* levels = LevelsOf(type);
        if (!job) {
            Log::Error("找不到Job:{}", EnumName(type));
        } else if (job->Level < 0) {
            // A locked job is an ordinary case and adds no skills. The other branches log an error
            // and leave out that job alone, so the rest still count.
            continue;
        } else if (!levels) {
            Log::Error("找不到JobLevel:{}", EnumName(type));
        } else if (job->Level >= Count(levels->Details)) {
            Log::Error(kLevelTooHigh, EnumName(type), job->Level, levels->Details.size());
        } else {
            skills.emplace_back(levels->Details[job->Level].Skills);
        }
    }
    SummarizeSkillBuff(skills);
}

}  // namespace velvaro
