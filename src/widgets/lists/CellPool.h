// What recycling lists and grids share: a scroll view along one axis, and the few cells that show all of its entries.
// Lengths and positions run along that axis from the content's left or top edge.
#pragma once

#include <deque>

#include "engine/ui/ScrollRect.h"
#include "widgets/lists/ScrollRectCell.h"

namespace velvaro {

class CellPool : public Component {
public:
    using Prefabs = std::vector<Ref<ScrollRectCell>>;

    // Hides them.
    void SetCellPrefabs(Prefabs prefabs);
    // Entries of the first template's size.
    std::vector<ScrollData> UniformEntries(int count) const;

    const std::deque<Ref<ScrollRectCell>>& Cells() const { return _cellList; }
    // The cell that shows an entry; null while none does.
    ScrollRectCell* CellAt(int index) const;
    ScrollRect& View();

    float Scrolled() const;
    // How far the view can be scrolled.
    float ScrollRange() const { return _scrollRange; }
    // Moves the view and recycles at once.
    void Place(float scrolled);

    // A cell was placed on an entry and must be filled.
    Signal<ScrollRectCell&> EventCellUpdate;

protected:
    // Makes the pool anew, with the view at its start.
    virtual void Init() = 0;
    virtual void OnValueChange(float scrolled) = 0;

    // Empties the pool. Without a template it logs the complaint and answers false.
    bool Reset(std::string_view complaint);
    void SetContentLength(float length);
    ScrollRectCell& CreateCell(const ScrollData& entry);

    int Axis() const { return _direction == ScrollRectDirection::Horizontal ? 0 : 1; }
    // From the content's top left corner, with y running down.
    static Vec2 CenterOf(const ScrollRectCell& cell);
    static void SetCenter(ScrollRectCell& cell, Vec2 center);

    Prefabs _cellPrefabs;
    ScrollRectDirection _direction = ScrollRectDirection::Horizontal;
    std::vector<ScrollData> _scrollDataList;
    std::deque<Ref<ScrollRectCell>> _cellList;
    Vec2 _viewSize{};

private:
    void SetScrolled(float scrolled);
    void OnViewChanged();

    Ref<ScrollRect> _scrollRect;
    float _scrollRange = 0;
};

}  // namespace velvaro
