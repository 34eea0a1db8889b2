// Tab strips that mark the selected tab, or label their tabs, in other ways.
#pragma once

#include "widgets/tabs/TabBar.h"

namespace velvaro {

class TabBarChangeHeight : public TabBar {
public:
    static void Describe(ComponentSchema& s);

private:
    void UpdateTabItem(const TabItem& tabItem, bool isSelect) override;

    float _addHeight = 10;
};

class TabBarChangeTextColor : public TabBar {
public:
    static void Describe(ComponentSchema& s);

private:
    void UpdateTabItem(const TabItem& tabItem, bool isSelect) override;

    Color _selectedTextColor;
    Color _selectedOutlineColor = Color::Bytes(28, 105, 20);
    Color _normalTextColor = Color::Bytes(195, 175, 168);
    Color _normalOutlineColor = Color::Bytes(102, 52, 40);
};

// An item's text names a game-interface sprite, which the button's second image shows.
class TabIconBar : public TabBar {
private:
    void InitialItem(Button& button, int index) override;
};

}  // namespace velvaro
