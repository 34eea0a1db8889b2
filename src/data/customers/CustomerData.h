// The customers who can visit.
#pragma once

#include "data/tables/CustomerTables.h"
#include "engine/core/Random.h"

namespace velvaro {

// Lookups return pointers and references into the list, which no method here changes, so they hold
// as long as this object does. An unknown id gives null.
class CustomerData {
public:
    const std::vector<CustomerSOData>& Customers() const { return _customers; }
    const CustomerSOData* GetCustomer(std::string_view id) const {
        return FindRow(_customers, &CustomerSOData::Id, id);
    }
    const CustomerSOData& GetRandomCustomer() const { return Random::Pick(_customers); }

private:
    std::vector<CustomerSOData> _customers = ResourcesLoadSO<CustomerSO>().Customers;
};

}  // namespace velvaro
