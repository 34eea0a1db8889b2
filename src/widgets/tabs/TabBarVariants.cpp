/*
 * Varies how a TabBar marks or labels its tabs by overriding one of its steps. UpdateTabItem runs
 * for each tab at every selection, so it has to remove the mark as well as set it.
 */
#include "widgets/tabs/TabBarVariants.h"

#include "data/common/GameItemLoader.h"
#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(TabBarChangeHeight);
void TabBarChangeHeight::Describe(ComponentSchema& s) {
    TabBar::Describe(s);
    s.Field("addHeight", &TabBarChangeHeight::_addHeight);
}

void TabBarChangeHeight::UpdateTabItem(const TabItem& tabItem, bool isSelect) {
    // Measured on the template and not on the tab, so that repeated selections do not add up. With
    // a template 60 high and 10 added, the selected tab is 70 and the others are 60.
    const float originalHeight = TabButtonPrefab().GetNode().Size().y;
    Node& tab = tabItem.button->GetNode();
    tab.SetSize({tab.Size().x, originalHeight + (isSelect ? _addHeight : 0)});
}

VELVARO_COMPONENT(TabBarChangeTextColor);
void TabBarChangeTextColor::Describe(ComponentSchema& s) {
    TabBar::Describe(s);
    s.Field("selectedTextColor", &TabBarChangeTextColor::_selectedTextColor)
        .Field("selectedOutlineColor", &TabBarChangeTextColor::_selectedOutlineColor)
        .Field("normalTextColor", &TabBarChangeTextColor::_normalTextColor)
        .Field("normalOutlineColor", &TabBarChangeTextColor::_normalOutlineColor);
}

void TabBarChangeTextColor::UpdateTabItem(const TabItem& tabItem, bool isSelect) {
    auto* caption = tabItem.button->GetNode().GetInChildren<Text>();
    if (!caption) return;
    caption->SetColor(isSelect ? _selectedTextColor : _normalTextColor);
    // A caption with a fully transparent outline keeps it. Both outline colors therefore need some
    // opacity, or the recoloring stops after the first use.
    const bool outlined = caption->OutlineColor().a > 0;
    if (outlined) caption->SetOutlineColor(isSelect ? _selectedOutlineColor : _normalOutlineColor);
}

VELVARO_COMPONENT(TabIconBar);

void TabIconBar::InitialItem(Button& button, int index) {
    // Replaces the base step, so no caption is set and the second image is not taken as a red dot.
    // A button with fewer than two images throws.
    Image& icon = *button.GetNode().GetAllInChildren<Image>().at(1);
    icon.SetSprite(GameItemLoader::LoadGameUISprite(TabItems()[index].text));
    icon.SetNativeSize();
}

}  // namespace velvaro
