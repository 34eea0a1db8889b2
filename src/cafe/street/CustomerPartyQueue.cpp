/*
 * Holds the waiting parties in order and makes new ones from customers that its owner supplies
 * through a callback. Update first runs the spawn clock and then ages each party's patience,
 * handing the members of a party that gives up to the second callback. A new party is queued
 * before OnAddCustomerParty is raised, so a handler can take it out again with Remove.
 */
#include "cafe/street/CustomerPartyQueue.h"

#include "cafe/roles/Customer.h"
#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velvaro::Outside {
namespace {

bool CafeCanServe() {
    DataModal& data = DataModal::Instance();
    return !data.ProfileData().Newbie() && data.OrderMenuData().UnlockedFood() && data.OrderMenuData().UnlockedDrink();
}

}  // namespace

CustomerPartyQueue::CustomerPartyQueue(Rules rules, std::function<Customer&()> getCustomerCatGo,
                                       std::function<void(Customer&)> onCustomerLeaveQueue)
    : _rules(rules),
      _canStart(CafeCanServe()),
      _getCustomerCatGo(std::move(getCustomerCatGo)),
      _onCustomerLeaveQueue(std::move(onCustomerLeaveQueue)) {
    // With an interval of 0 the clock would spawn at every Update.
    _rules.Interval = std::max(1, rules.Interval);
}

void CustomerPartyQueue::Update(float visitingTime, float waitingTime) {
    _timePassed += visitingTime;
    if (_timePassed >= _rules.Interval) {
        // The surplus is dropped, so one Update spawns at most one party. If the queue is full,
        // the next try comes a whole interval later.
        _timePassed = 0;
        // Once true it stays true, and the cafe is not asked again.
        _canStart = _canStart || CafeCanServe();
        if (_canStart && Count(_queue) < _rules.Capacity) AddParty();
    }
    // Runs backwards, because an erase shifts only the entries behind it, which have been handled
    // already.
    for (int i = Count(_queue) - 1; i >= 0; --i) {
        if (!_queue[i].Update(waitingTime)) continue;
        // The members are moved out first, as the erase destroys the entry that held them.
        const Party leaving = std::move(_queue[i].Customers);
        _queue.erase(_queue.begin() + i);
        for (Customer* customer : leaving) _onCustomerLeaveQueue(*customer);
    }
}

CustomerParty CustomerPartyQueue::AddParty() {
    const StorySection* story = DrawStory();
    // Story parties go to the front and are served next. The result is a copy, since a handler may
    // remove the queued entry while the signal is still using the party.
    const CustomerParty party =
        story ? _queue.emplace_front(GetStoryParty(*story)) : _queue.emplace_back(GetRandomParty());
    OnAddCustomerParty.Raise(_rules.TableService, party);
    return party;
}

CustomerParty CustomerPartyQueue::AddNewbieParty() {
    const CustomerParty party = _queue.emplace_back(GetNewbieParty());
    OnAddCustomerParty.Raise(_rules.TableService, party);
    return party;
}

std::optional<CustomerParty> CustomerPartyQueue::Dequeue() {
    if (_queue.empty()) return std::nullopt;
    CustomerParty party = std::move(_queue.front());
    _queue.pop_front();
    return party;
}

bool CustomerPartyQueue::Remove(const CustomerParty& party) {
    // Parties are matched by their members, because callers hold copies whose remaining time may
    // differ.
    return std::erase_if(_queue, [&](const CustomerParty& other) { return other.Customers == party.Customers; }) > 0;
}

const StorySection* CustomerPartyQueue::DrawStory() const {
    if (Random::Range(0.f, 1.f) >= _rules.TriggerStoryRatio) return nullptr;
    std::vector<const StorySection*> sections = DataModal::Instance().StoryData().TriggerableStories();
    // A story with more roles than the table size allows cannot be seated.
    std::erase_if(sections, [this](const StorySection* section) { return Count(section->Roles) > _rules.MaxNum; });
    return sections.empty() ? nullptr : Random::Pick(sections);
}

CustomerParty CustomerPartyQueue::GetStoryParty(const StorySection& section) const {
    const int bearer = Random::Range(0, Count(section.Roles));
    // Two roles at sizes 3 to 4 give a party of 3 or 4, so one or two random guests fill it up.
    // The party gets no time limit and never gives up.
    const int size = Random::Range(std::max(Count(section.Roles), _rules.MinNum), _rules.MaxNum + 1);
    CustomerParty party;
    for (const std::string& id : section.Roles) {
        const CustomerSOData* row = DataModal::Instance().CustomerData().GetCustomer(id);
        if (!row) Log::Warning("Story {} names the unknown customer {}", section.SectionID, id);
        // An unknown customer is replaced by a random one, so the party keeps its size and the
        // bearer's index stays valid.
        party.Customers.push_back(MakeMember(row));
    }
    while (Count(party.Customers) < size) party.Customers.push_back(MakeMember());
    party.Customers[bearer]->StorySessionID = section.SectionID;
    return party;
}

CustomerParty CustomerPartyQueue::GetRandomParty() const {
    Party members(Random::Range(_rules.MinNum, _rules.MaxNum + 1));
    for (Customer*& member : members) member = MakeMember();
    return {std::move(members), _rules.MaxWaitSeconds};
}

CustomerParty CustomerPartyQueue::GetNewbieParty() const {
    return {{MakeMember()}, std::nullopt};
}

Customer* CustomerPartyQueue::MakeMember(const CustomerSOData* row) const {
    DataModal& data = DataModal::Instance();
    if (!row) row = &data.CustomerData().GetRandomCustomer();
    data.CatData().AddUniqueCustomer(row->Id);
    Customer& customer = _getCustomerCatGo();
    customer.SetCustomerCat(*row);
    // Resets what an earlier use may have left. GetStoryParty sets the bearer's session only after
    // all members are made, so it is not cleared here.
    customer.SeatIndex = -1;
    customer.StorySessionID.clear();
    return &customer;
}

}  // namespace velvaro::Outside
