// A scroll view that hands a drag across its own axis to the views around it.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace velvaro {

class ScrollRectEx : public ScrollRect {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void TellAncestors(PointerAction action, const PointerEvent& event) const;

    bool _routeToParent = false;
};

}  // namespace velvaro
