// The five jobs, their employee slots and their level steps.
#pragma once

#include "data/tables/SkillTables.h"

namespace velvaro {

enum class JobType { Waiter = 1, Chef, Bartender, Cashier, Dishwasher };

struct Job {
    static void Describe(Schema<Job>& s);

    std::string Id;
    JobType Type{};
    std::string Name;
    // The slots' ids, in order.
    std::vector<std::string> Employees;
    std::string Content;

    // The player's state, which only JobData changes: the level step (-1 while locked) and the cats' serials by slot.
    int Level = -1;
    std::vector<int> Cats;
};

// One slot of a job.
struct Employee {
    static void Describe(Schema<Employee>& s);

    std::string Id;
    JobType Type{};
    int Evaluate = 0;
    int Cost = 0;
    // A slot or a facility; empty or "-" for none.
    std::string Precondition;
    // The draw that gives the breed of the slot's cat.
    std::string GachaCat;
};

struct JobLevelDetail {
    static void Describe(Schema<JobLevelDetail>& s);

    JobType Type{};
    int Level = 0;
    int Evaluate = 0;
    // Coins to reach the next level; 0 on the last step.
    int UpgradeCost = 0;
    int UpgradeMaterialCost = 0;
    std::vector<Skill> Skills;
};

struct JobLevel {
    static void Describe(Schema<JobLevel>& s);

    JobType Type{};
    // Indexed by level.
    std::vector<JobLevelDetail> Details;
};

struct JobSO : CommonSO {
    std::vector<Job> Jobs;
};
struct EmployeeSO : CommonSO {
    std::vector<Employee> employees;
};
struct JobLevelSO : CommonSO {
    std::vector<JobLevel> Levels;
};

}  // namespace velvaro
