// A strip of tabs, built when it starts from one button that serves as their template. It shows the page of the
// selected tab, whose button is the one that is not interactable.
#pragma once

#include "engine/ui/Button.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

struct TabItem {
    static void Describe(Schema<TabItem>& s) {
        s.Field("text", &TabItem::text).Field("mappingView", &TabItem::mappingView);
    }

    std::string text;
    Ref<Node> mappingView;
    // These two are set when the buttons are built; the marker is the button's second image.
    Ref<Image> redDot{};
    Ref<Button> button{};
    bool showsRedDot = false;
};

class TabBar : public Component {
public:
    static void Describe(ComponentSchema& s);

    int DefaultIndex() const { return _defaultIndex; }
    void SetDefaultIndex(int index) { _defaultIndex = index; }
    const std::vector<TabItem>& TabItems() const { return _tabItems; }

    // For a strip that has not started yet.
    void AddTabItem(const std::vector<std::string>& items, Node& mappingView);
    // Rebuilds the buttons and selects the default tab, unless the strip is still empty and yet to start.
    void ReplaceTabItem(const std::vector<std::string>& items, Node& mappingView);
    void RedDotNotify(int index, bool isShow);
    // What a tap on that tab does.
    void Select(int index);

protected:
    void OnStart() override;
    virtual void InitialItem(Button& button, int index);
    virtual void UpdateTabItem(const TabItem& /*tabItem*/, bool /*isSelect*/) {}

    Button& TabButtonPrefab() const { return *_tabButtonPrefab; }

private:
    void Rebuild();
    Node& AddCopyOf(Node& prefab);

    std::vector<TabItem> _tabItems;
    Ref<Button> _tabButtonPrefab;
    Ref<Node> _separatorPrefab;
    int _defaultIndex = 0;

    // The buttons and the separators between them.
    std::vector<Ref<Node>> _built;
    bool _started = false;
};

}  // namespace velvaro
