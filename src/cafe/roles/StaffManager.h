// Makes the employees, hands the waiters and cashiers their work in the order in which it arose, and turns their
// reports into events about tables.
#pragma once

#include <deque>
#include <map>

#include "cafe/roles/WorkNote.h"
#include "data/tables/JobTables.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace velvaro {

class Cat;
class Staff;
class Table;

class StaffManager final : public Component {
public:
    // A job's employees in slot order.
    const std::vector<Ref<Staff>>& StaffData(JobType type) const { return _staffData.at(type); }

    void InitStaffData(const std::vector<std::pair<JobType, std::vector<Cat*>>>& jobCats);
    // Dresses the slot's employee as the cat, making one if there is none.
    Staff& ChangeStaffData(JobType type, int index, const Cat& cat);

    void SetNewOrderWork(const Table& table, Party customers);
    void SetNewCleanWork(const Table& table);
    void SetNewFood(const Table& table, int menuID, Vec2 takePosition, Dishes foods);
    void SetNewCheckoutWork(const Table& table);
    // The player has sent these dishes to the table by hand.
    void SkippedTakeFoodWork(int tableID, int menuID);

    Signal<int /*tableID*/> OnTableStartOrder;
    Signal<int /*tableID*/> OnTableStartCheckout;
    Signal<int /*tableID*/> OnTableStartClean;
    Signal<int /*tableID*/> OnTableCheckoutFinished;
    Signal<int /*tableID*/> OnTableCleanFinished;
    Signal<int /*menuID*/> OnTakeAwayFood;
    Signal<const WorkNote&> OnSendFoodFinsihed;

private:
    void OnStart() override;

    Staff& UpdateStaffData(JobType type, int index, const Cat& cat, Vec2 position);
    Staff& CreateEmployee(JobType type, int index, Vec2 position);
    std::deque<WorkNote>& WorksOf(JobType type) { return type == JobType::Cashier ? _cashierWorks : _waiterWorks; }
    void AddWork(JobType type, WorkNote note);
    void CallNextQueueHandler();
    // False when there is no work for the employee.
    bool ExcuteEmployeeWorks(Staff& employee);
    void Employee_OnDoWorkStart(Staff& employee);
    void Employee_OnDoWorkFinished(Staff& employee);

    void GameManager_OnSkippedOrder(int tableID);
    void GameManager_OnSkippedClean(int tableID);
    void GameManager_OnSkippedCheckOut(int tableID);
    // False when nobody holds such a note and none is queued.
    bool Withdraw(JobType type, RoleActionType action, int tableID, int menuID = 0);

    std::map<JobType, std::vector<Ref<Staff>>> _staffData{{JobType::Waiter, {}},
                                                          {JobType::Cashier, {}},
                                                          {JobType::Bartender, {}},
                                                          {JobType::Chef, {}},
                                                          {JobType::Dishwasher, {}}};
    std::deque<WorkNote> _waiterWorks;
    std::deque<WorkNote> _cashierWorks;
};

}  // namespace velvaro
