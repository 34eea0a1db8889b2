// The parties that wait for one size of table. It spawns them at intervals, and lets go those that lose patience.
#pragma once

#include <deque>
#include <functional>

#include "cafe/street/CustomerParty.h"
#include "engine/core/Signal.h"

namespace velvaro {
struct CustomerSOData;
struct StorySection;
}  // namespace velvaro

namespace velvaro::Outside {

class CustomerPartyQueue {
public:
    struct Rules {
        velvaro::TableService TableService;
        // A party's size, both included.
        int MinNum;
        int MaxNum;
        // No party is spawned by the clock while so many wait.
        int Capacity;
        // In seconds.
        int Interval;
        int MaxWaitSeconds;
        float TriggerStoryRatio;
    };

    CustomerPartyQueue(Rules rules, std::function<Customer&()> getCustomerCatGo,
                       std::function<void(Customer&)> onCustomerLeaveQueue);

    // The front is served first.
    const std::deque<CustomerParty>& Queue() const { return _queue; }
    int Capacity() const { return _rules.Capacity; }
    void Update(float visitingTime, float waitingTime);
    // Whatever the capacity, and even before the cafe can serve.
    CustomerParty AddParty();
    CustomerParty AddNewbieParty();
    std::optional<CustomerParty> Dequeue();
    bool Remove(const CustomerParty& party);

    Signal<TableService, const CustomerParty&> OnAddCustomerParty;

private:
    const StorySection* DrawStory() const;
    CustomerParty GetStoryParty(const StorySection& section) const;
    CustomerParty GetRandomParty() const;
    CustomerParty GetNewbieParty() const;
    // A random customer when there is no row.
    Customer* MakeMember(const CustomerSOData* row = nullptr) const;

    Rules _rules;
    bool _canStart;
    std::deque<CustomerParty> _queue;
    std::function<Customer&()> _getCustomerCatGo;
    std::function<void(Customer&)> _onCustomerLeaveQueue;
    float _timePassed = 0;
};

}  // namespace velvaro::Outside
