// A recycling row or column. A cell that leaves the view moves to the other end and is announced for its new entry.
#pragma once

#include "widgets/lists/CellPool.h"
#include "widgets/lists/ScrollGuideTool.h"

namespace velvaro {

class QMScrollRect : public CellPool {
public:
    static void Describe(ComponentSchema& s);

    // Rebuilds the list. A looping one has no ends.
    void SetDataList(std::vector<ScrollData> dataList, ScrollRectDirection direction = ScrollRectDirection::Horizontal,
                     Vec2 spacing = {}, bool loopMode = false);
    // Jumps, or glides at a speed in pixels a second. -1 is the last entry; a looping list takes any index.
    Task<> ScrollToCell(int index, float speed = 0);

    Signal<> EventScrollComplete;

protected:
    void Init() override;
    void OnValueChange(float scrolled) override;

    // Where the view was at the last change.
    float _changedPos = 0;

private:
    using Moved = std::vector<Ref<ScrollRectCell>>;

    bool StepForward(float scrolled, Moved& moved);
    bool StepBackward(float scrolled, Moved& moved);
    // Empty at the end of a list that does not loop.
    std::optional<int> Neighbour(const ScrollRectCell& cell, int side) const;
    void PutBeside(ScrollRectCell& cell, int index, const ScrollRectCell& neighbour, int side);
    void Assign(ScrollRectCell& cell, int index) const;
    float LengthOf(const ScrollRectCell& cell) const { return cell.GetNode().Size()[Axis()]; }
    // The distance from the first entry to this one, round the loop if the index lies outside the list.
    float ScrollLength(int index) const;

    Vec2 _cellSpacing{};
    bool _isLoop = false;
    ScrollGuideTool _guide{*this};
    bool _guideReady = false;
};

}  // namespace velvaro
