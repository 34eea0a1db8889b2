// Goes to the tables that wait to pay.
#pragma once

#include "cafe/roles/Staff.h"

namespace velvaro {

class Cashier final : public Staff {
private:
    void OnCreate() override;
    void OnBuffChanged();
};

}  // namespace velvaro
