/*
 * Builds a strip of buttons from a template and switches pages when one is tapped. Rebuild
 * discards the earlier copies, makes a button for each item and selects the default tab. Select
 * then updates all the buttons and hides all the pages before it shows the chosen one. A red dot
 * requested before its button exists is kept in the item and applied when the button is built.
 */
#include "widgets/tabs/TabBar.h"

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(TabView);

VELVARO_COMPONENT(TabBar);
void TabBar::Describe(ComponentSchema& s) {
    s.Field("tabItems", &TabBar::_tabItems)
        .Field("tabButtonPrefab", &TabBar::_tabButtonPrefab)
        .Field("separatorPrefab", &TabBar::_separatorPrefab)
        .Field("defaultIndex", &TabBar::_defaultIndex);
}

void TabBar::OnStart() {
    _started = true;
    Rebuild();
}

void TabBar::AddTabItem(const std::vector<std::string>& items, Node& mappingView) {
    for (const std::string& text : items) _tabItems.push_back({text, &mappingView});
}

void TabBar::ReplaceTabItem(const std::vector<std::string>& items, Node& mappingView) {
    // Read before the items are cleared. A strip filled before its start is rebuilt here and again
    // in OnStart, while an empty one waits for OnStart.
    const bool buildsNow = _started || !_tabItems.empty();
    _tabItems.clear();
    AddTabItem(items, mappingView);
    if (buildsNow) Rebuild();
}

void TabBar::Rebuild() {
    for (Node* old : std::exchange(_built, {})) {
        old->SetActive(false);
        old->Destroy();
    }
    // The templates share a parent with their copies, so they are switched off here and AddCopyOf
    // switches each copy on.
    _tabButtonPrefab->GetNode().SetActive(false);
    if (_separatorPrefab) _separatorPrefab->SetActive(false);

    for (int i = 0; i < Count(_tabItems); ++i) {
        auto& button = AddCopyOf(_tabButtonPrefab->GetNode()).Require<Button>();
        // Separators stand only between tabs, so three tabs get two.
        if (_separatorPrefab && i + 1 < Count(_tabItems)) AddCopyOf(*_separatorPrefab);
        button.GetNode().SetName(fmt::format("TabButton{}", i));
        button.OnClick.Connect(this, [this, i] { Select(i); });
        InitialItem(button, i);
        _tabItems[i].mappingView->SetActive(false);
        _tabItems[i].button = &button;
    }
    if (_tabItems.empty()) return;
    // A default index outside the items throws here.
    _tabItems.at(_defaultIndex).mappingView->SetActive(true);
    Select(_defaultIndex);
}

Node& TabBar::AddCopyOf(Node& prefab) {
    Node& copy = Clone(prefab, *prefab.Parent());
    copy.SetActive(true);
    _built.emplace_back(&copy);
    return copy;
}

void TabBar::InitialItem(Button& button, int index) {
    TabItem& item = _tabItems[index];
    if (auto* caption = button.GetNode().GetInChildren<Text>()) caption->SetText(item.text);
    const auto images = button.GetNode().GetAllInChildren<Image>(true);
    // Without a second image there is no marker, and RedDotNotify then only records the flag.
    if (images.size() > 1) item.redDot = images[1];
    if (item.showsRedDot) RedDotNotify(index, true);
}

void TabBar::Select(int index) {
    const Ref<Node> page = _tabItems.at(index).mappingView;
    for (int i = 0; i < Count(_tabItems); ++i) {
        // A copy, like the page above, so that a hook that replaces the items does not leave a
        // dangling reference.
        const TabItem item = _tabItems[i];
        item.button->SetInteractable(i != index);
        UpdateTabItem(item, i == index);
        item.mappingView->Require<TabView>().BeforeTabViewHide();
        item.mappingView->SetActive(false);
    }
    // Shown only after the loop, because tabs may share a page and a later tab would hide it
    // again.
    page->SetActive(true);
    page->Require<TabView>().OnTabSelectionChanged(index);
}

void TabBar::RedDotNotify(int index, bool isShow) {
    if (index < 0 || index >= Count(_tabItems)) return;
    TabItem& item = _tabItems[index];
    item.showsRedDot = isShow;
    if (item.redDot) item.redDot->GetNode().SetActive(isShow);
}

}  // namespace velvaro
