// The jobs' levels and the cats in their slots. Every filled slot holds exactly one cat, and no cat holds two.
#pragma once

#include <optional>

#include "data/buffs/BuffData.h"
#include "data/tables/JobTables.h"
#include "engine/core/Signal.h"

namespace velvaro {

class Cat;

class JobData : public BuffData {
public:
    static constexpr std::string_view KEY = "JobData";
    static constexpr int kNoSlotCost = 99'999'999;

    struct Place {
        JobType type;
        int slot;
    };

    JobData();

    std::vector<Job>& GetAllJobs() { return _jobs; }
    Job* GetJob(JobType type) { return FindRow(_jobs, &Job::Type, type); }
    // In table order, each job's cats by slot.
    std::vector<std::pair<JobType, std::vector<Cat*>>> GetJobCats() const;
    // The job of every employed cat, by its serial.
    const std::map<int, Job*>& CatToJob() const { return _catToJob; }
    // Empty for a cat without a job.
    std::optional<Place> PlaceOf(const Cat& cat) const;
    // Whether the slot is filled.
    bool IsUnlocked(std::string_view employeeId) const;
    int SumEvaluate() const;

    // These concern the job's next empty slot, and log an error when it has none.
    const Employee* GetEmployee(const Job& job) const;
    int GetUnlockCost(const Job& job) const;
    bool CanUnlock(const Job& job) const;
    // Pays, and fills the slot with a new cat; null when refused. The caller tries the next star level, once it has
    // presented the cat.
    Cat* Unlock(Job& job);

    // Of the job's own level unless another is given. Null past the last step; throws for a locked job.
    const JobLevelDetail* GetLevelDetail(const Job& job, std::optional<int> level = {}) const;
    int GetJobLevelScore(JobType type, int zeroBasedLevel) const;
    int GetUpgradeCost(const Job& job) const;
    void Upgrade(Job& job);

    // Puts the cat into a filled slot. If it worked elsewhere, the two cats change places.
    void ChangeEmployee(Job& job, int employeeIndex, Cat& cat);
    void OnCatGachaHandler(Cat& cat);

    void RefreshSkillBuff() override;

    // A slot has received a cat, or its cat has been re-rolled.
    Signal<JobType, int /*slot*/, Cat&> OnChangeEmployee;

private:
    // Whether the stored record is what the game writes; what can be read of it is read either way.
    bool LoadJobs();
    bool LoadJob(const std::string& text);
    void Save() const;
    std::vector<const Employee*> SlotsOf(JobType type) const;
    const JobLevel* LevelsOf(JobType type) const { return FindRow(_levels, &JobLevel::Type, type); }
    const JobLevelDetail* CurrentStep(const Job& job) const;
    void Seat(Job& job, int slot, Cat& cat);
    void RefreshTotals();

    std::vector<Job> _jobs = ResourcesLoadSO<JobSO>().Jobs;
    std::vector<JobLevel> _levels = ResourcesLoadSO<JobLevelSO>().Levels;
    std::vector<Employee> _employees = ResourcesLoadSO<EmployeeSO>().employees;
    std::map<int, Job*> _catToJob;
};

}  // namespace velvaro
