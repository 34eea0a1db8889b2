// The lines of a bill: each dish once, with how often it was ordered.
#pragma once

#include <span>

#include "engine/ui/Text.h"
#include "widgets/lists/QMListView.h"

namespace velvaro {

class OrderMenuDetailData;

class BillTextListCell : public ScrollRectCell {
public:
    static void Describe(ComponentSchema& s);
    void Show(const OrderMenuDetailData& dish, int count);

private:
    Ref<Text> _nameTextMesh;
    Ref<Text> _numTextMesh;
    Ref<Text> _priceTextMesh;
    Ref<Text> _costTextMesh;
};

class BillTextListView : public QMListView {
public:
    void SetData(std::span<const OrderMenuDetailData* const> list);

private:
    void OnCellUpdate(ScrollRectCell& cell) override;

    std::vector<const OrderMenuDetailData*> _orderMenuDataList;
    std::map<std::string, int> _numList;
};

}  // namespace velvaro
