// Ways to find the cafe's cats, and to bring them into a given state.
#pragma once

#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/roles/Customer.h"
#include "cafe/roles/Staff.h"
#include "cafe/roles/StaffManager.h"
#include "cafe/tables/TableManager.h"
#include "engine/core/Random.h"
#include "support/app/Player.h"

namespace velvaro::figures {

// Draws that pass and fail every chance test.
constexpr double kHit = .999;
constexpr double kMiss = 0;

inline Staff& EmployeeOf(JobType job, int slot = 0) {
    return *GameManager::Instance()->StaffManager->StaffData(job).at(slot);
}

inline Cat& CatOf(JobType job, int slot = 0) {
    DataModal& data = DataModal::Instance();
    return *data.CatData().GetCat(data.JobData().GetJob(job)->Cats.at(slot));
}

// The table that the tutorial leaves.
inline Table& FirstTable() {
    return *GameManager::Instance()->TableManager->GetTableByID(1);
}

inline std::vector<Customer*> Guests(std::optional<RoleActionType> doing = {}) {
    auto guests = GamePoints::Instance()->RoleRoot->GetAllInChildren<Customer>();
    std::erase_if(guests, [&](const Customer* guest) { return doing && guest->ActionType() != *doing; });
    return guests;
}

inline void UntilTableIs(Player& player, TableStatus status) {
    player.Until([=] { return FirstTable().CurrentStatus == status; }, 240, EnumName(status));
}

inline void UntilPlaying(Player& player, const Role& role, std::string_view animation) {
    player.Until([&] { return role.GetCurrentPlayAnimationName() == animation; }, 240, animation);
}

inline void LookAt(Player& player, FocusLocation area) {
    CameraManager::Instance()->MoveToLocation(area, false);
    player.Frames(2);
}

// Of an employee who stands idle.
inline void StartSlacking(Staff& employee) {
    employee.SetActionType(RoleActionType::Free);
    Random::Rig(kHit);
    if (!employee.MoyuStatusCheck()) throw std::logic_error("the employee would not slack");
}

}  // namespace velvaro::figures
