/*
 * Keeps a waiter's walking speed equal to the buff manager's current value, read on creation and
 * again at each buff change.
 */
#include "cafe/roles/Waiter.h"

#include "data/DataModal.h"

namespace velvaro {

VELVARO_COMPONENT(Waiter);

void Waiter::OnCreate() {
    Staff::OnCreate();
    _defaultSkeletonDirection = kRight;
    OnBuffChanged();
    DataModal::Instance().BuffManager().OnBuffChanged.Connect(this, &Waiter::OnBuffChanged);
}

void Waiter::OnBuffChanged() {
    SetSpeedFactor(DataModal::Instance().BuffManager().Waiter_MovingSpeed);
}

}  // namespace velvaro
