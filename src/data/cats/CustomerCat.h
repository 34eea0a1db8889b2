// A customer seen as a cat, so that figures and lists can treat guests and employees alike.
#pragma once

#include "data/cats/Cat.h"
#include "data/tables/CustomerTables.h"

namespace velvaro {

class CustomerCat : public Cat {
public:
    explicit CustomerCat(const CustomerSOData& data) : Cat(-1, nullptr, {}), _data(data) { SetName(data.Name); }

    const CustomerSOData& CustomerData() const { return _data; }

    std::string Breed() const override { return "No Breed Data"; }
    std::string Description() const override { return _data.Description; }
    std::string BodyType() const override { return {}; }
    CatBodyShape BodyShape() const override { return GetCatBodyShape(_data.BodyShape); }

private:
    const CustomerSOData& _data;
};

}  // namespace velvaro
