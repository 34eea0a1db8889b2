// The base of a page of a tab strip. Several tabs may share one page.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class TabView : public Component {
public:
    // The page has just been shown for this tab.
    virtual void OnTabSelectionChanged(int /*clickedIndex*/) {}
    virtual void BeforeTabViewHide() {}
};

}  // namespace velvaro
