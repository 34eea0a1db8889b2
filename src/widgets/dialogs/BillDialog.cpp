/*
 * Loads the receipt, fills in its texts and reports when the player dismisses it. LoadAsync comes
 * first and yields the dialog; the caller then passes the figures to SetBillDetail, which formats
 * them and sends the dishes to the list. Closing goes through OnKeyBackPressed, which runs the
 * stored callback at most once.
 */
#include "widgets/dialogs/BillDialog.h"

#include "data/DataModal.h"
#include "engine/core/Clock.h"
#include "widgets/dialogs/BillTextListView.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

// As in "14:05:09 週五 18 12月, 2026".
std::string TaiwaneseTime(LocalTime time) {
    using namespace std::chrono;
    // Starts with Sunday because c_encoding does: 0 gives "日", and Friday, 5, gives "五".
    constexpr std::array kWeekdays{"日", "一", "二", "三", "四", "五", "六"};
    const auto day = floor<days>(time);
    const year_month_day date(day);
    // The time since local midnight: 50709 seconds split into 14, 5 and 9.
    const hh_mm_ss clock(time - day);
    return fmt::format("{:02}:{:02}:{:02} 週{} {:02} {}月, {:04}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), kWeekdays[weekday(day).c_encoding()], static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
}

}  // namespace

VELVARO_COMPONENT(BillDialog);
void BillDialog::Describe(ComponentSchema& s) {
    // Also registers OnKeyBackPressed. It is virtual, so a close button reaches the override
    // below.
    BaseDialog::Describe(s);
    s.Field("_storeNameText", &BillDialog::_storeNameText)
        .Field("_orderIDText", &BillDialog::_orderIDText)
        .Field("_customerNumText", &BillDialog::_customerNumText)
        .Field("_orderTimeText", &BillDialog::_orderTimeText)
        .Field("_sumText", &BillDialog::_sumText)
        .Field("_profitText", &BillDialog::_profitText)
        .Field("_buffText", &BillDialog::_buffText)
        .Field("_finalProfitText", &BillDialog::_finalProfitText)
        .Field("listView", &BillDialog::_listView);
}

Task<Ref<BillDialog>> BillDialog::LoadAsync() {
    const Ref<Node> node = co_await DialogManager::LoadDialogAsync("Prefabs/Dialog/Bill/BillDialog");
    auto& bill = node->Require<BillDialog>();
    bill.SetDialogName("BillDialog");
    DialogManager::AddDialog(bill);
    co_return &bill;
}

// The amounts are shown as given, not checked against each other or the dishes. A second call
// replaces a callback that has not run yet, and the former one is dropped.
void BillDialog::SetBillDetail(std::string_view orderId, int customNum, int pay, int profit, int buffPercent,
                               int finalProfit, std::span<const OrderMenuDetailData* const> dataList,
                               std::function<void()> callback) {
    _callback = std::move(callback);
    _storeNameText->SetText(DataModal::Instance().ProfileData().StoreName());
    _orderIDText->SetText(fmt::format("單號：{}", orderId));
    _customerNumText->SetText(fmt::format("人數：{}", customNum));
    // The moment at which the bill is filled in; the caller passes no time of its own.
    _orderTimeText->SetText("時間：" + TaiwaneseTime(Clock::LocalNow()));
    _sumText->SetText(fmt::format("總計：{}", pay));
    _profitText->SetText(fmt::format("利潤：{}", profit));
    _buffText->SetText(fmt::format("加成：{}%", buffPercent));
    _finalProfitText->SetText(fmt::format("最終利潤：{}", finalProfit));
    _listView->SetData(dataList);
}

void BillDialog::OnKeyBackPressed() {
    CloseDialogAnimation();
    // The callback is taken out before it runs, so a second press during the close animation finds
    // none. An empty one is skipped.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace velvaro
