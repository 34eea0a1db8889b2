/*
 * Hands out work to waiters and cashiers from one queue for each of the two jobs, and keeps the
 * employees of all jobs by slot. Work enters through the SetNew methods, goes to an idle employee
 * if there is one, and otherwise waits until someone reports a finish. The employees' start and
 * finish signals come back here and are passed on as signals about tables, menus and notes. A
 * skipped step is withdrawn from whoever is doing it or from the queue. Both creating an employee
 * and adding work lead to CallNextQueueHandler, so neither has to come first.
 */
#include "cafe/roles/StaffManager.h"

#include "cafe/GameManager.h"
#include "cafe/GamePoints.h"
#include "cafe/GamePrefabs.h"
#include "cafe/roles/Staff.h"
#include "cafe/tables/Table.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace velvaro {
namespace {

const std::string& TemplateOf(JobType type) {
    const GamePrefabs& prefabs = *GamePrefabs::Instance();
    switch (type) {
        case JobType::Waiter: return prefabs.pfWaiter;
        case JobType::Cashier: return prefabs.pfCashier;
        // The three kitchen jobs share a template; JobType, set in CreateEmployee, tells them
        // apart.
        case JobType::Chef:
        case JobType::Bartender:
        case JobType::Dishwasher: return prefabs.pfChef;
    }
    throw std::invalid_argument("創建員工沒有對應到類型");
}

Vec2 GetJobStandByPosition(JobType type, int index) {
    const GamePoints& points = *GamePoints::Instance();
    switch (type) {
        // An index without a stand-by point throws here, before CreateEmployee makes a figure.
        case JobType::Waiter: return points.WaiterStandByTransforms.at(index)->Position();
        case JobType::Chef: return points.ChefStandByTransforms.at(index)->Position();
        case JobType::Bartender: return points.BartenderStandByTransforms.at(index)->Position();
        case JobType::Cashier: return points.CashierStandByTransforms.at(index)->Position();
        case JobType::Dishwasher: return points.DishwasherStandByTransforms.at(index)->Position();
    }
    throw std::invalid_argument("GetJobStandByPosition Error");
}

}  // namespace

VELVARO_COMPONENT(StaffManager);

void StaffManager::OnStart() {
    GameManager& hub = *GameManager::Instance();
    hub.OnSkippedOrder.Connect(this, &StaffManager::GameManager_OnSkippedOrder);
    hub.OnSkippedClean.Connect(this, &StaffManager::GameManager_OnSkippedClean);
    hub.OnSkippedCheckOut.Connect(this, &StaffManager::GameManager_OnSkippedCheckOut);
}

void StaffManager::InitStaffData(const std::vector<std::pair<JobType, std::vector<Cat*>>>& jobCats) {
    for (const auto& [type, cats] : jobCats) {
        for (int index = 0; index < Count(cats); ++index) {
            // The place in the list is the slot number, so an empty entry is passed over without
            // moving the later cats up.
            if (cats[index]) {
                ChangeStaffData(type, index, *cats[index]);
            } else {
                Log::Warning("{} slot {} has no cat", EnumName(type), index);
            }
        }
    }
}

Staff& StaffManager::ChangeStaffData(JobType type, int index, const Cat& cat) {
    return UpdateStaffData(type, index, cat, GetJobStandByPosition(type, index));
}

Staff& StaffManager::UpdateStaffData(JobType type, int index, const Cat& cat, Vec2 position) {
    std::vector<Ref<Staff>>& employees = _staffData.at(type);
    // The list is kept sorted by slot. With slots 0 and 2 filled, index 1 stops at slot 2 and is
    // inserted before it; index 2 finds the employee there and only changes its cat.
    auto slot = std::ranges::find_if(employees, [index](const Staff* other) { return other->EmpolyeeIndex >= index; });
    const bool isNew = slot == employees.end() || (*slot)->EmpolyeeIndex != index;
    if (isNew) slot = employees.insert(slot, &CreateEmployee(type, index, position));

    Staff& employee = **slot;
    employee.GetNode().SetName(fmt::format("{}{}", EnumName(type), cat.Serial()));
    employee.ChangeCatSpine(cat);
    // Has to follow the change of cat, which dresses the figure anew.
    employee.RefreshspecialAnimationThings();
    // Only a new employee can pick up waiting work here; one that changes its cat keeps its note
    // and its walk. The call comes after the insertion because the handler searches the list.
    if (isNew) CallNextQueueHandler();
    return employee;
}

Staff& StaffManager::CreateEmployee(JobType type, int index, Vec2 position) {
    auto& employee = Instantiate(TemplateOf(type), *GamePoints::Instance()->RoleRoot).Require<Staff>();
    employee.GetNode().SetPosition(position);
    employee.JobType = type;
    employee.EmpolyeeIndex = index;
    employee.StandByPosition = position;
    employee.OnDoWorkStart.Connect(this, &StaffManager::Employee_OnDoWorkStart);
    employee.OnDoWorkFinished.Connect(this, &StaffManager::Employee_OnDoWorkFinished);
    return employee;
}

void StaffManager::SetNewOrderWork(const Table& table, Party customers) {
    AddWork(JobType::Waiter,
            {.ActionType = RoleActionType::Order, .TableID = table.TableID, .Customers = std::move(customers)});
}

void StaffManager::SetNewCleanWork(const Table& table) {
    AddWork(JobType::Waiter, {RoleActionType::CleanTable, table.TableID});
}

void StaffManager::SetNewFood(const Table& table, int menuID, Vec2 takePosition, Dishes foods) {
    // This one note serves both legs: the waiter fetches from TakePosition, and then brings Foods
    // to TableID.
    AddWork(JobType::Waiter, {.ActionType = RoleActionType::TakeFood,
                              .TableID = table.TableID,
                              .MenuID = menuID,
                              .TakePosition = takePosition,
                              .Foods = std::move(foods)});
}

void StaffManager::SetNewCheckoutWork(const Table& table) {
    AddWork(JobType::Cashier, {RoleActionType::Checkout, table.TableID});
}

void StaffManager::AddWork(JobType type, WorkNote note) {
    WorksOf(type).push_back(std::move(note));
    CallNextQueueHandler();
}

void StaffManager::CallNextQueueHandler() {
    for (const JobType type : {JobType::Waiter, JobType::Cashier}) {
        const auto& employees = StaffData(type);
        // Takes the idle employee with the lowest slot, and gives out at most one note for each
        // job per call. Notes that are left wait for the next finish or the next call.
        const auto idle = std::ranges::find_if_not(employees, &Staff::IsBusy);
        if (idle != employees.end()) ExcuteEmployeeWorks(**idle);
    }
}

bool StaffManager::ExcuteEmployeeWorks(Staff& employee) {
    std::deque<WorkNote>& works = WorksOf(employee.JobType);
    if (works.empty()) return false;
    // Taken off the queue before the work starts, so no second employee can get the same note.
    WorkNote note = std::move(works.front());
    works.pop_front();
    switch (note.ActionType) {
        case RoleActionType::Order: employee.DoOrder(std::move(note)); break;
        case RoleActionType::TakeFood: employee.DoTakeFoods(std::move(note)); break;
        case RoleActionType::CleanTable: employee.DoClean(std::move(note)); break;
        case RoleActionType::Checkout: employee.DoCheckOut(std::move(note)); break;
        default: break;
    }
    // True means that a note was used up, even if its table was not found and the employee turned
    // back.
    return true;
}

void StaffManager::Employee_OnDoWorkStart(Staff& employee) {
    // The note is set whenever this signal comes from the start of work at a table; value() throws
    // if it isn't.
    const int tableID = employee.CurrentWorkNote().value().TableID;
    switch (employee.ActionType()) {
        case RoleActionType::Order: return OnTableStartOrder.Raise(tableID);
        case RoleActionType::CleanTable: return OnTableStartClean.Raise(tableID);
        case RoleActionType::Checkout: return OnTableStartCheckout.Raise(tableID);
        default: return;
    }
}

void StaffManager::Employee_OnDoWorkFinished(Staff& employee) {
    // The other jobs have no queue here, so their reports end at this point.
    if (employee.JobType != JobType::Waiter && employee.JobType != JobType::Cashier) return;
    // A copy, since the employee's own note may be cleared or replaced while the signals below are
    // raised.
    const std::optional<WorkNote> note = employee.CurrentWorkNote();
    if (!note) {
        // It has reached its place, or stopped slacking there.
        if (!ExcuteEmployeeWorks(employee)) employee.SetActionType(RoleActionType::Free);
        return;
    }
    switch (employee.ActionType()) {
        // Delivery follows directly with the same note and doesn't pass through the queue, so the
        // waiter can't be given other work with the dishes in hand.
        case RoleActionType::TakeFood: OnTakeAwayFood.Raise(note->MenuID); return employee.DoSendFoods(*note);
        case RoleActionType::CarryFood: OnSendFoodFinsihed.Raise(*note); break;
        case RoleActionType::CleanTable: OnTableCleanFinished.Raise(note->TableID); break;
        case RoleActionType::Checkout: OnTableCheckoutFinished.Raise(note->TableID); break;
        // A finished order raises no signal here; it only frees the waiter for the next note.
        default: break;
    }
    // The next note is tried first, so a busy employee goes from table to table and turns back
    // only when the queue is empty.
    if (!ExcuteEmployeeWorks(employee)) employee.GoStandByPosition();
}

void StaffManager::GameManager_OnSkippedOrder(int tableID) {
    Withdraw(JobType::Waiter, RoleActionType::Order, tableID);
}

void StaffManager::GameManager_OnSkippedClean(int tableID) {
    Withdraw(JobType::Waiter, RoleActionType::CleanTable, tableID);
}

void StaffManager::GameManager_OnSkippedCheckOut(int tableID) {
    Withdraw(JobType::Cashier, RoleActionType::Checkout, tableID);
}

void StaffManager::SkippedTakeFoodWork(int tableID, int menuID) {
    // The note keeps the type TakeFood during delivery too, so this also calls back a waiter who
    // is already carrying the dish.
    if (Withdraw(JobType::Waiter, RoleActionType::TakeFood, tableID, menuID)) return;
    // Only for the message: the first waiting note of the same table, whatever its action, to show
    // what was queued instead.
    const WorkNote* other = FindRow(_waiterWorks, &WorkNote::TableID, tableID);
    Log::Error("SkipFood不該走到這 error資料:{}桌 資料:{}", tableID,
               other ? fmt::format("ActionType:{}/EmpolyeeID:{}", EnumName(other->ActionType), other->EmpolyeeID)
                     : "代辦工作沒有這桌資料");
}

bool StaffManager::Withdraw(JobType type, RoleActionType action, int tableID, int menuID) {
    const auto matches = [&](const WorkNote& note) {
        // The menu counts as well, so skipping one dish leaves the table's other dishes in work.
        return note.ActionType == action && note.TableID == tableID && note.MenuID == menuID;
    };
    for (Staff* employee : StaffData(type)) {
        if (employee->CurrentWorkNote() && matches(*employee->CurrentWorkNote())) {
            // Sends the employee back to its place. It counts as idle at once, so new work can
            // reach it on the way.
            employee->CancelCurrentWork();
            return true;
        }
    }
    // Reached only when nobody is on it. Every waiting note that matches is removed, and false
    // means that there was none.
    return std::erase_if(WorksOf(type), matches) > 0;
}

}  // namespace velvaro
