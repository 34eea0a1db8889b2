/*
 * Keeps the cashier's walking speed in step with its buff, once at creation and again whenever the
 * buffs change.
 */
#include "cafe/roles/Cashier.h"

#include "data/DataModal.h"

namespace velvaro {

VELVARO_COMPONENT(Cashier);

void Cashier::OnCreate() {
    Staff::OnCreate();
    OnBuffChanged();
    DataModal::Instance().BuffManager().OnBuffChanged.Connect(this, &Cashier::OnBuffChanged);
}

void Cashier::OnBuffChanged() {
    SetSpeedFactor(DataModal::Instance().BuffManager().Cashier_MovingSpeed);
}

}  // namespace velvaro
