/*
 * Scrolls a long list with a small pool of cells. New items, padding or spacing go through
 * Relayout, which sizes the content and refills the cells; scrolling reaches UpdateCells through
 * MoveTo or the late frame, and there only cells that change their item are filled. Distances
 * count down from the content's top, so the content's y is the scroll distance while a cell's y is
 * negative.
 */
#include "engine/ui/RecyclingScrollView.h"

#include "engine/core/Clock.h"
#include "engine/scene/Template.h"

namespace velvaro {

void RecyclingCellBase::UpdatePosition(float, float localPosition) {
    Node& node = GetNode();
    // The position given is the cell's centre, but the node is placed by its pivot: with a pivot
    // of 1 and a height of 100 it goes 50 higher.
    node.SetAnchoredPosition({node.AnchoredPosition().x, localPosition + (node.Pivot().y - .5f) * node.Size().y});
}

void RecyclingViewBase::Describe(ComponentSchema& s) {
    ScrollRect::Describe(s);
    s.Field("cellPrefab", &RecyclingViewBase::_cellPrefab)
        .Field("cellSize", &RecyclingViewBase::_cellSize)
        .Field("spacing", &RecyclingViewBase::_spacing)
        .Field("paddingHead", &RecyclingViewBase::_paddingHead)
        .Field("paddingTail", &RecyclingViewBase::_paddingTail);
}

void RecyclingViewBase::SetPaddingHead(float padding) {
    _paddingHead = padding;
    Relayout();
}

void RecyclingViewBase::SetPaddingTail(float padding) {
    _paddingTail = padding;
    Relayout();
}

void RecyclingViewBase::SetSpacing(float spacing) {
    _spacing = spacing;
    Relayout();
}

void RecyclingViewBase::Relayout() {
    _cellPrefab->SetActive(false);
    Node& content = EnsureContent();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({.5f, 1});
    // TopOf the count includes a gap after the last row, which is taken off. A head of 10, three
    // rows of 100, a spacing of 5 and a tail of 20 make 325 - 5 + 20 = 340.
    content.SetSizeDelta({0, TopOf(DataCount()) - _spacing + _paddingTail});
    // Slack reads the new size, so the clamp must follow it.
    content.SetAnchoredPosition({0, std::clamp(content.AnchoredPosition().y, 0.f, Slack())});
    UpdateCells(true);
}

float RecyclingViewBase::Slack() const {
    return std::max(Content()->Size().y - Viewport()->Size().y, 0.f);
}

// With a view of 500, rows of 100 and no padding or spacing, item 10 at alignment .5 gives 1000 -
// 400 * .5 = 800, which puts it in the middle. The clamp stops at the ends of the list.
float RecyclingViewBase::DistanceTo(int index, float alignment) const {
    const float atTop = TopOf(index) - _paddingHead;
    const float room = Viewport()->Size().y - _paddingHead - _paddingTail - _cellSize;
    return std::clamp(atTop - room * alignment, 0.f, Slack());
}

void RecyclingViewBase::MoveTo(float distance) {
    StopMovement();
    Content()->SetAnchoredPosition({0, distance});
    UpdateCells(false);
}

void RecyclingViewBase::JumpTo(int index, float alignment) {
    // Otherwise a running ScrollTo would move the list away again on its next frame.
    _scroll.Cancel();
    if (Content()) MoveTo(DistanceTo(index, alignment));
}

Task<> RecyclingViewBase::ScrollTo(int index, float seconds, float alignment) {
    const CancelToken token = _scroll.Renew();
    if (!Content()) co_return;
    const float from = Content()->AnchoredPosition().y;
    for (float elapsed = 0; elapsed < seconds; elapsed += Clock::DeltaTime()) {
        // The target is computed anew each frame, so the scroll still ends on the item if the list
        // or the view changes meanwhile.
        MoveTo(Lerp(from, DistanceTo(index, alignment), elapsed / seconds));
        if (co_await NextFrame(token) == Wait::Cancelled || IsDragging()) co_return;
    }
    // Lands exactly on the target, and is the only step when seconds is zero.
    MoveTo(DistanceTo(index, alignment));
}

RecyclingCellBase* RecyclingViewBase::FindCell(int index) const {
    if (index < 0 || _pool.empty()) return nullptr;
    // Only this cell can show the item: in a pool of 6, item 13 belongs to cell 1. It may be
    // showing another one, so its index decides.
    RecyclingCellBase* cell = _pool[index % Count(_pool)];
    return cell->_index == index ? cell : nullptr;
}

void RecyclingViewBase::OnLateFrame() {
    ScrollRect::OnLateFrame();
    if (Content() && _shownSpan != Vec2{Content()->AnchoredPosition().y, Viewport()->Size().y}) UpdateCells(false);
}

// An item always takes the cell at its index modulo the pool's size, so a cell is refilled only as it comes into view.
void RecyclingViewBase::UpdateCells(bool refill) {
    if (!Content()) return;
    const float distance = Content()->AnchoredPosition().y, view = Viewport()->Size().y, pitch = _cellSize + _spacing;
    _shownSpan = {distance, view};

    // One more than fits, because rows can be cut at both ends: a view of 500 and a pitch of 110
    // need 6. The pool never shrinks here, and as it grows an item can map to another cell, which
    // the index check below then refills.
    while (Count(_pool) < std::min(CeilToInt(view / pitch) + 1, DataCount())) {
        Node& node = Clone(*_cellPrefab, *Content());
        node.SetAnchors({node.AnchorMin().x, 1}, {node.AnchorMax().x, 1});
        if (node.SizeDelta().y <= 0) node.SetSizeDelta({node.SizeDelta().x, _cellSize});
        // Adopt hands over the context, so it precedes Initialize.
        RecyclingCellBase& cell = *_pool.emplace_back(&Adopt(node));
        node.SetActive(true);
        cell.Initialize();
    }

    // At a distance of 250 with a head of 10 and a pitch of 110, the first row is 2. The maximum
    // covers the head padding and a pull beyond the top.
    const int first = std::max(FloorToInt((distance - _paddingHead) / pitch), 0);
    for (int index = first; index < first + Count(_pool); ++index) {
        RecyclingCellBase& cell = *_pool[index % Count(_pool)];
        const bool shown = index < DataCount() && TopOf(index) < distance + view;
        // The index is set before Fill, which looks up the item by it. A hidden cell gets -1, so
        // it is refilled when it returns, even with the same item.
        const int previous = std::exchange(cell._index, shown ? index : -1);
        cell.GetNode().SetActive(shown);
        if (!shown) continue;
        if (refill || previous != index) Fill(cell);
        const float centre = TopOf(index) + _cellSize / 2;
        cell.UpdatePosition((centre - distance) / view, -centre);
    }
}

}  // namespace velvaro
