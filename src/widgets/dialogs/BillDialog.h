// The receipt of a checkout that the player made by hand.
#pragma once

#include <span>

#include "engine/ui/Text.h"
#include "widgets/dialogs/BaseDialog.h"

namespace velvaro {

class BillTextListView;
class OrderMenuDetailData;

class BillDialog : public BaseDialog {
public:
    static void Describe(ComponentSchema& s);

    // Loads the bill and queues it.
    static Task<Ref<BillDialog>> LoadAsync();
    // The callback runs when the bill begins to close, DialogDidClose when it has closed.
    void SetBillDetail(std::string_view orderId, int customNum, int pay, int profit, int buffPercent, int finalProfit,
                       std::span<const OrderMenuDetailData* const> dataList, std::function<void()> callback = {});

    PriorityLevel GetPriorityLevel() const override { return PriorityLevel::BillDialog; }
    void OnKeyBackPressed() override;

private:
    Ref<Text> _storeNameText;
    Ref<Text> _orderIDText;
    Ref<Text> _customerNumText;
    Ref<Text> _orderTimeText;
    Ref<Text> _sumText;
    Ref<Text> _profitText;
    Ref<Text> _buffText;
    Ref<Text> _finalProfitText;
    Ref<BillTextListView> _listView;
    std::function<void()> _callback;
};

}  // namespace velvaro
