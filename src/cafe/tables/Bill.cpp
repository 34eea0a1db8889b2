/*
 * Prices a party's dishes, adds the revenue bonus to the profit, and pays the result into the
 * profile through the bill dialog.
 */
#include "cafe/tables/Bill.h"

#include "data/DataModal.h"
#include "data/common/PendingGrant.h"
#include "widgets/dialogs/BillDialog.h"

namespace velvaro {

Bill::Bill(int serial, int customerCount, Dishes dishes, float revenue)
    : serial(serial),
      customerCount(customerCount),
      dishes(std::move(dishes)),
      percent(RoundToInt((revenue - 1) * 100)) {
    // The parameter has been moved from, so the loop must read the member through this.
    for (const OrderMenuDetailData* dish : this->dishes) {
        pay += dish->Price();
        profit += dish->Profit();
    }
    // The bonus rounds up: a revenue of 1.25 gives 25 percent, and a profit of 30 becomes 30 + 8 =
    // 38.
    finalProfit = profit + CeilToInt(static_cast<float>(percent) / 100 * static_cast<float>(profit));
}

Task<> Bill::Present(Bill bill) {
    const auto coins = std::make_shared<PendingGrant>(
        [amount = bill.finalProfit] { DataModal::Instance().ProfileData().AddMoney(amount, "手動結帳"); });
    const Ref<BillDialog> dialog = co_await BillDialog::LoadAsync();
    dialog->SetBillDetail(std::to_string(bill.serial), bill.customerCount, bill.pay, bill.profit, bill.percent,
                          bill.finalProfit, bill.dishes);
    dialog->DialogDidClose.Connect(dialog, [coins] { coins->HandOver(); });
}

}  // namespace velvaro
