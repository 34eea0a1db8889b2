// The street in front of the cafe. It matches the tables that ask for guests with the parties of their size, and walks
// every guest: to the line or the bench, to the door, and away.
#pragma once

#include <map>

#include "cafe/street/CustomerPartyQueue.h"
#include "engine/scene/Component.h"

namespace velvaro::Outside {

class CustomerPartyQueueManager final : public Component {
public:
    static constexpr float SPEED = 6;
    static constexpr float TRIGGER_STORY_RATIO = .05f;
    static constexpr float CUSTOMER_LEAVE_GAP = -50;

    // Called for each member of the party when it reaches the door.
    using CustomerMatchEventHandler = std::function<void(TableService, int tableID, Customer&, int total)>;
    struct TableRequest {
        int tableID;
        CustomerMatchEventHandler callback;
    };

    static void Describe(ComponentSchema& s);

    void EnsureQueue(TableService tableService);
    // Sends a waiting party, or else the next that comes.
    void AddCustomerCallback(TableService tableService, int tableID, CustomerMatchEventHandler callback);
    void AddWaittingAreaSeats(std::vector<Ref<Node>> tfs);
    // The first party of the day, as soon as there is a table.
    void GameReadyAddCustomer();
    // The first-play tutorial's guest, for a table for two.
    void AddNewbieParty();
    // Walks a guest who has paid away from the door, and returns it to the pool.
    void OnCustomerLeave(Customer& customer);
    void EDITOR_ForceAddCustomers(TableService tableService);

    const std::map<TableService, CustomerPartyQueue>& Queues() const { return _queues; }
    // Oldest first.
    const std::map<TableService, std::deque<TableRequest>>& AllCallbacks() const { return _allCallbacks; }

    // Gives an inactive customer object.
    std::function<Node&()> GetCustomer;
    Ref<Node> DoorEntrance;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnBuffChanged();

    Customer& InnerGetCustomer();
    Task<> AddFirstParty();
    void OnAddCustomerParty(TableService tableService, const CustomerParty& party);
    void OnCustomerLeaveQueue(Customer& customer);
    Task<> WalkToEntrance(Customer* customer, std::vector<Vec2> path, TableService tableService, TableRequest request,
                          int total);
    Task<> WalkToLine(Customer* customer, int memberIndex);
    Task<> WalkToSeat(Customer* customer);
    void ReleaseSeat(Customer& customer);
    void FreeSeat(int index);

    std::vector<Ref<Node>> _waittingAreaSeats;
    // The free ones.
    std::vector<int> _waittingAreaSeatIndexes;
    float _visitingSpeed = 1;
    float _waitingTime = 1;
    std::map<TableService, CustomerPartyQueue> _queues;
    std::map<TableService, std::deque<TableRequest>> _allCallbacks;
};

}  // namespace velvaro::Outside
