// The menu screen. Going back closes the upgrade panel first.
#include "screens/menu/OrderFoodListView.h"
#include "widgets/stack/PushLayer.h"

namespace velvaro {

class OrderMenuLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s) {
        BackKeyLayer::Describe(s);
        s.Handler("OnBackBtnClicked", &OrderMenuLayer::OnBackBtnClicked);
    }

    void OnKeyBackPressed() override { OnBackBtnClicked(); }

private:
    void OnBackBtnClicked() {
        if (GetNode().GetInChildren<OrderFoodListView>(true)->OnBackBtnClicked()) BackKeyLayer::OnKeyBackPressed();
    }
};

VELVARO_COMPONENT(OrderMenuLayer);

}  // namespace velvaro
