/*
 * Shows the offline money on the icon and asks for the earnings screen when clicked, passing along
 * a callback through which the screen reports how it was closed.
 */
#include "cafe/offline/OfflineEarningsIcon.h"

#include "cafe/CafeLinks.h"
#include "cafe/offline/OfflineEarnings.h"
#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(OfflineEarningsIcon);
void OfflineEarningsIcon::Describe(ComponentSchema& s) {
    s.Field("_moneyText", &OfflineEarningsIcon::_moneyText)
        .Field("_moneyBackground", &OfflineEarningsIcon::_moneyBackground)
        .Field("_minBackgroundSize", &OfflineEarningsIcon::_minBackgroundSize)
        .Handler("OnOpenOfflineLayerClicked", &OfflineEarningsIcon::OnOpenOfflineLayerClicked);
}

void OfflineEarningsIcon::OnOpenOfflineLayerClicked() {
    // The callback may run after the icon is gone, so it holds a Ref and tests it instead of
    // capturing this.
    CafeLinks::Instance().OnOpenOfflineEarningsLayer.Raise([icon = Ref<OfflineEarningsIcon>(this)](bool disable) {
        if (icon) icon->OnCloseOfflineEarningsLayer(disable);
    });
}

void OfflineEarningsIcon::OnCloseOfflineEarningsLayer(bool disable) {
    if (disable) GetNode().SetActive(false);
}

void OfflineEarningsIcon::OnUpdateOfflineSecond() {
    _moneyText->SetText(std::to_string(OfflineEarnings::Instance()->GetNowEarnMoney()));
    // The background grows with the number but keeps its height: at a minimum of 90, a text 60
    // wide leaves it at 90, and one 120 wide makes it 120.
    _moneyBackground->SetSize({std::max(_minBackgroundSize, _moneyText->PreferredWidth()), _moneyBackground->Size().y});
}

}  // namespace velvaro
