// Takes orders, carries dishes and cleans tables.
#pragma once

#include "cafe/roles/Staff.h"

namespace velvaro {

class Waiter final : public Staff {
private:
    void OnCreate() override;
    void OnBuffChanged();
};

}  // namespace velvaro
