/*
 * Brings waiting parties and free tables together, with one queue per table size. Whichever comes
 * first waits: a party stays in its queue, a table's request in _allCallbacks, and the other
 * side's arrival sends the guests to the door. Guests who must wait walk to a spot near the door
 * and then to a bench seat if one is free. A seat is held through the customer's SeatIndex and the
 * list of free indexes, which have to change together. Each walk runs as its own task per
 * customer.
 */
#include "cafe/street/CustomerPartyQueueManager.h"

#include "cafe/GamePoints.h"
#include "cafe/roles/Customer.h"
#include "cafe/street/PathUtility.h"
#include "data/DataModal.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velvaro::Outside {
namespace {

constexpr int kCapacity = 5;
constexpr int kMaxWaitSeconds = 30;
constexpr float kStoryRatio = CustomerPartyQueueManager::TRIGGER_STORY_RATIO;
// The columns are the table size, the smallest and largest party, the capacity, the spawn
// interval, the patience and the story ratio. At normal speed a table for four thus draws three or
// four guests every 60 seconds.
constexpr std::array<CustomerPartyQueue::Rules, 3> kRules{{
    {TableService::One, 1, 1, kCapacity, 20, kMaxWaitSeconds, kStoryRatio},
    {TableService::Two, 1, 2, kCapacity, 40, kMaxWaitSeconds, kStoryRatio},
    {TableService::Four, 3, 4, kCapacity, 60, kMaxWaitSeconds, kStoryRatio},
}};

constexpr float kWalkSpacingX = 5;
constexpr Vec2 kLineSpacing{3, 3};
// A bench is sat on and left from the front, a step below its seat and a little towards the side of the walk, so that
// nobody walks through its back.
constexpr Vec2 kBenchStep{.5f, .8f};

constexpr std::string_view kNoSuchService = "沒有這個桌子服務類型: {}";

// The result serves both as a factor for x offsets and as a skeleton direction.
int RandomSide() {
    return Random::Range(0, 100) <= 50 ? -1 : 1;
}

Vec2 Scatter(Vec2 point, Vec2 reach) {
    return point + Vec2{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

// The path starts where the customer stands now, so the node must be in place before this is
// called.
std::vector<Vec2> StrollTo(Vec2 end, const Customer& customer) {
    return PathUtility::GetWalkPath(customer.GetNode().Position(), end, Random::Range(.5f, 2.f));
}

// For a seat at (10, 4) approached from x = 3 the step is (9.5, 3.2).
Vec2 BenchStep(Vec2 seat, float towardsX) {
    return {seat.x + std::copysign(kBenchStep.x, towardsX - seat.x), seat.y - kBenchStep.y};
}

}  // namespace

VELVARO_COMPONENT(CustomerPartyQueueManager);

void CustomerPartyQueueManager::Describe(ComponentSchema& s) {
    s.Handler("EDITOR_ForceAddCustomers", &CustomerPartyQueueManager::EDITOR_ForceAddCustomers);
}

void CustomerPartyQueueManager::OnStart() {
    OnBuffChanged();
    DataModal::Instance().BuffManager().OnBuffChanged.Connect(this, &CustomerPartyQueueManager::OnBuffChanged);
}

void CustomerPartyQueueManager::OnBuffChanged() {
    const BuffManager& buffs = DataModal::Instance().BuffManager();
    _visitingSpeed = buffs.Customer_VisitingSpeed;
    _waitingTime = buffs.Customer_WaitingTime;
}

void CustomerPartyQueueManager::OnFrame() {
    const float seconds = Clock::DeltaTime();
    // A visiting speed of 2 turns an interval of 20 seconds into 10. A waiting time of 2 halves
    // the ageing, so a patience of 30 seconds lasts 60.
    for (auto& [service, queue] : _queues) queue.Update(seconds * _visitingSpeed, seconds / _waitingTime);
}

void CustomerPartyQueueManager::EnsureQueue(TableService tableService) {
    // A size that already has a queue keeps it, along with the parties waiting in it.
    if (_queues.contains(tableService)) return;
    const auto* rules = FindRow(kRules, &CustomerPartyQueue::Rules::TableService, tableService);
    if (!rules) return Log::Error(kNoSuchService, static_cast<int>(tableService));
    const auto getCustomer = [this]() -> Customer& { return InnerGetCustomer(); };
    const auto onLeave = [this](Customer& customer) { OnCustomerLeaveQueue(customer); };
    CustomerPartyQueue& queue = _queues.try_emplace(tableService, *rules, getCustomer, onLeave).first->second;
    queue.OnAddCustomerParty.Connect(this, &CustomerPartyQueueManager::OnAddCustomerParty);
}

Customer& CustomerPartyQueueManager::InnerGetCustomer() {
    Node& node = GetCustomer();
    node.SetActive(true);
    auto& customer = node.Require<Customer>();
    customer.StopChat();
    return customer;
}

void CustomerPartyQueueManager::GameReadyAddCustomer() {
    Run(AddFirstParty());
}

// Waits until some table size has a queue, then adds a party to one chosen at random.
Task<> CustomerPartyQueueManager::AddFirstParty() {
    while (_queues.empty()) co_await Delay(1);
    std::next(_queues.begin(), Random::Range(0, Count(_queues)))->second.AddParty();
}

// Without a table for two, the guest waits in the street until there is one.
void CustomerPartyQueueManager::AddNewbieParty() {
    // The queue must exist first, because at() throws for a missing key.
    EnsureQueue(TableService::Two);
    _queues.at(TableService::Two).AddNewbieParty();
}

void CustomerPartyQueueManager::EDITOR_ForceAddCustomers(TableService tableService) {
    const auto queue = _queues.find(tableService);
    // Unlike the newbie's party, a forced one does not create a queue that is missing.
    if (queue == _queues.end()) return Log::Warning(kNoSuchService, EnumName(tableService));
    queue->second.AddParty();
}

void CustomerPartyQueueManager::AddCustomerCallback(TableService tableService, int tableID,
                                                    CustomerMatchEventHandler callback) {
    const TableRequest request{tableID, std::move(callback)};
    const auto queue = _queues.find(tableService);
    const auto party = queue == _queues.end() ? std::nullopt : queue->second.Dequeue();
    // Nobody is waiting, so the request is kept; OnAddCustomerParty serves these oldest first.
    if (!party) return _allCallbacks[tableService].push_back(request);
    const Vec2 door = DoorEntrance->Position();
    for (Customer* customer : party->Customers) {
        std::vector path{door};
        if (customer->SeatIndex >= 0 && customer->SeatIndex < Count(_waittingAreaSeats)) {
            // From a seat at (10, 4) to a door at (3, 8) the way is (9.5, 3.2), (3, 3.2), (3, 8):
            // off the bench, along its front, then to the door. A guest without a seat walks
            // straight to the door.
            const Vec2 step = BenchStep(_waittingAreaSeats[customer->SeatIndex]->Position(), door.x);
            path = {step, {door.x, step.y}, door};
        }
        // Only after the path is built, since this resets the SeatIndex that the path depends on.
        ReleaseSeat(*customer);
        Run(WalkToEntrance(customer, std::move(path), tableService, request, Count(party->Customers)));
    }
}

void CustomerPartyQueueManager::OnAddCustomerParty(TableService tableService, const CustomerParty& party) {
    const int beginDir = RandomSide();
    const Rect street = GamePoints::Instance()->OutsideMoveArea->WorldRect();
    // On a street 40 wide the first member starts 21 from the centre and the second 26, before
    // scattering. The whole party comes from the same side.
    const float halfWidth = street.Size().x / 2 + 1;

    std::optional<TableRequest> request;
    if (std::deque<TableRequest>& requests = _allCallbacks[tableService]; !requests.empty()) {
        request = std::move(requests.front());
        requests.pop_front();
        // The party was queued before the signal; left there, it could be given to a second table
        // or lose patience on its way in.
        _queues.at(tableService).Remove(party);
    }

    const int total = Count(party.Customers);
    for (int index = 0; index < total; ++index) {
        Customer* customer = party.Customers[index];
        const Vec2 start = street.Center() + Vec2{(halfWidth + kWalkSpacingX * index) * beginDir, 0};
        // Must come before StrollTo below, which reads this position as the start of the path.
        customer->GetNode().SetPosition(Scatter(start, {2.5f, 3}));
        Run(request
                ? WalkToEntrance(customer, StrollTo(DoorEntrance->Position(), *customer), tableService, *request, total)
                : WalkToLine(customer, index));
    }
}

Task<> CustomerPartyQueueManager::WalkToEntrance(Customer* customer, std::vector<Vec2> path, TableService tableService,
                                                 TableRequest request, int total) {
    customer->SetActionType(RoleActionType::Queue_WalkToEntrance);
    co_await customer->OutsideWalkPath(std::move(path), SPEED);
    // Called once per member as each one arrives; total tells the receiver how many belong to the
    // party.
    request.callback(tableService, request.tableID, *customer, total);
}

Task<> CustomerPartyQueueManager::WalkToLine(Customer* customer, int memberIndex) {
    const int endDir = RandomSide();
    // Member 0 aims 3 to one side of the door and 3 below it, member 1 aims 6 below, each then
    // scattered. The index counts within the party, so different parties share the same area.
    const Vec2 spot = Scatter(DoorEntrance->Position() + kLineSpacing * Vec2{endDir, -(memberIndex + 1)}, {1, 1.5f});
    customer->SetActionType(RoleActionType::Queue_WalkToLine);
    if (co_await customer->OutsideWalkPath(StrollTo(spot, *customer), SPEED)) co_return;

    // Looked up on arrival, so a seat freed during the walk can still be taken.
    if (_waittingAreaSeatIndexes.empty()) {
        customer->SetActionType(RoleActionType::Queue_WaitInLine);
        customer->SetSkeletonDirection(endDir);
        customer->SetSpineAnimation(customer->IdleAniName, true);
    } else {
        co_await WalkToSeat(customer);
    }
}

// Needs at least one free index, which WalkToLine has checked just before. The seat is reserved
// before the walk, so that nobody else picks it meanwhile. If a walk ends the task early, the
// reservation stays with the customer until ReleaseSeat.
Task<> CustomerPartyQueueManager::WalkToSeat(Customer* customer) {
    customer->SeatIndex = Random::Pick(_waittingAreaSeatIndexes);
    std::erase(_waittingAreaSeatIndexes, customer->SeatIndex);
    customer->SetActionType(RoleActionType::Queue_WalkToSeat);
    const Vec2 seat = _waittingAreaSeats[customer->SeatIndex]->Position();
    const Vec2 step = BenchStep(seat, customer->GetNode().Position().x);
    // First up or down to the height of the step, then sideways along the bench's front. From (6,
    // 1) to a seat at (10, 4) the points are (6, 3.2), (9.5, 3.2) and (10, 4).
    if (co_await customer->OutsideWalkPath({{customer->GetNode().Position().x, step.y}}, SPEED)) co_return;
    if (co_await customer->OutsideWalkPath({step, seat}, SPEED)) co_return;

    customer->SetActionType(RoleActionType::Queue_WaitInSeat);
    customer->SetSkeletonDirection(Role::kRight);
    customer->SetSpineAnimation(customer->SitAniName, false);
    customer->AddSpineAnimation(customer->CustomerCat().CustomerData().SitDownAnimation, true);
}

void CustomerPartyQueueManager::OnCustomerLeave(Customer& customer) {
    // This customer starts from the door, whereas one who gives up queueing walks off from where
    // he stands.
    customer.GetNode().SetPosition(DoorEntrance->Position());
    Run(customer.WalkAway(CUSTOMER_LEAVE_GAP, SPEED));
}

void CustomerPartyQueueManager::OnCustomerLeaveQueue(Customer& customer) {
    // Freed before the walk away, so the next guest to arrive can have the seat at once.
    ReleaseSeat(customer);
    Run(customer.WalkAway(CUSTOMER_LEAVE_GAP, SPEED));
}

// Takes the complete new list, not just the additions. Growing from 4 to 6 seats frees indexes 4
// and 5; shrinking from 4 to 2 drops 2 and 3 from the free ones. Seats that are taken are not
// touched.
void CustomerPartyQueueManager::AddWaittingAreaSeats(std::vector<Ref<Node>> tfs) {
    const int before = Count(std::exchange(_waittingAreaSeats, std::move(tfs)));
    std::erase_if(_waittingAreaSeatIndexes, [this](int index) { return index >= Count(_waittingAreaSeats); });
    for (int index = before; index < Count(_waittingAreaSeats); ++index) FreeSeat(index);
}

void CustomerPartyQueueManager::ReleaseSeat(Customer& customer) {
    // SeatIndex becomes -1, so releasing twice, or releasing a guest who never sat, does nothing.
    FreeSeat(std::exchange(customer.SeatIndex, -1));
}

void CustomerPartyQueueManager::FreeSeat(int index) {
    // The index may be -1 or belong to a seat that a shorter list no longer has. An index that is
    // already free is not added again, which keeps the random pick even.
    const bool exists = index >= 0 && index < Count(_waittingAreaSeats);
    if (exists && !std::ranges::count(_waittingAreaSeatIndexes, index)) _waittingAreaSeatIndexes.push_back(index);
}

}  // namespace velvaro::Outside
