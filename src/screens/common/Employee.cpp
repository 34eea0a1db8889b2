/*
 * Waits for the player to click a cat, and sends clicks on the cells after the cats to the
 * extension, if there is one. The click stores the cat in _selected, which ends the wait in
 * AwaitChoice.
 */
#include "screens/common/Employee.h"

#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "screens/common/EmployeeLayer.h"
#include "screens/common/EmployeeListCell.h"
#include "screens/common/EmployeeListView.h"

namespace velvaro::UI {

VELVARO_COMPONENT(Employee);

void Employee::SetData() {
    GetNode().GetInChildren<EmployeeListView>(true)->SetData(DataModal::Instance().CatData().Cats(),
                                                             _extra ? _extra->ExtraSlots() : 0);
}

Task<Cat*> Employee::AwaitChoice(Ref<Employee> picker, bool closeAfterwards) {
    // Forgets an earlier choice, which would end the wait at once.
    picker->_selected = nullptr;
    // The picker can be destroyed meanwhile, so the reference is tested before the choice is read.
    co_await WaitUntil([&] { return !picker || picker->_selected; });
    if (!picker) co_return nullptr;
    Cat* cat = picker->_selected;
    if (closeAfterwards) picker->GetNode().Require<EmployeeLayer>().OnBackBtnClicked();
    co_return cat;
}

void Employee::CellBtn_Clicked(const Node& sender) {
    const auto& cats = sender.GetInParent<EmployeeListView>()->Cats();
    const int index = sender.GetInParent<EmployeeListCell>()->Index();
    // With 5 cats, index 4 gives -1 and is a cat, while index 5 gives extra cell 0.
    const int extraIndex = index - Count(cats);
    if (extraIndex < 0) {
        _selected = cats[index];
    } else if (_extra) {
        _extra->ExtraAction(extraIndex);
    } else {
        Log::Error("Extra Slot, but no IEmployeeExtra, extraIndex: {}", extraIndex);
    }
}

}  // namespace velvaro::UI
