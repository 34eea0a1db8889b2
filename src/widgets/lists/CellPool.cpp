/*
 * Holds the scroll view and the pooled cells for the lists and grids built on it. A derived Init
 * calls Reset, sets the content's length and creates cells; after that each scroll reaches
 * OnValueChange, which moves cells to other entries. A changed view size runs Init again and then
 * restores the position. The scroll position is not stored but read from the content's offsets,
 * while the scroll range is kept here.
 */
#include "widgets/lists/CellPool.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace velvaro {

void CellPool::SetCellPrefabs(Prefabs prefabs) {
    _cellPrefabs = std::move(prefabs);
    for (const auto& prefab : _cellPrefabs) prefab->GetNode().SetActive(false);
}

std::vector<ScrollData> CellPool::UniformEntries(int count) const {
    std::vector<ScrollData> entries;
    // Without a template there is no size to give, so the result is empty whatever the count.
    for (int i = 0; i < count && !_cellPrefabs.empty(); ++i)
        entries.push_back({0, i, _cellPrefabs[0]->GetNode().Size()});
    return entries;
}

ScrollRectCell* CellPool::CellAt(int index) const {
    // A hidden cell keeps its old index, so the index alone is not enough.
    const auto found = std::ranges::find_if(
        _cellList, [index](const auto& cell) { return cell->Index() == index && cell->GetNode().ActiveSelf(); });
    return found == _cellList.end() ? nullptr : found->Get();
}

ScrollRect& CellPool::View() {
    // Set up on first use, so the listener is connected only once.
    if (!_scrollRect) {
        _scrollRect = GetNode().Get<ScrollRect>();
        if (!_scrollRect) _scrollRect = &GetNode().Add<ScrollRect>();
        _scrollRect->EnsureContent().Parent()->Stretch();
        _scrollRect->OnValueChanged.Connect(this, [this](Vec2) { OnViewChanged(); });
    }
    return *_scrollRect;
}

float CellPool::Scrolled() const {
    const Node& content = *_scrollRect->Content();
    return Axis() == 0 ? -content.OffsetMin().x : content.OffsetMax().y;
}

// The content is stretched over its parent, so the offsets are what it extends beyond it. With a
// range of 300 and 100 scrolled, a horizontal content reaches 100 out on the left and 200 on the
// right; a vertical one 100 at the top and 200 at the bottom.
void CellPool::SetScrolled(float scrolled) {
    Node& content = *View().Content();
    if (Axis() == 0) {
        content.SetOffsets({-scrolled, 0}, {_scrollRange - scrolled, 0});
    } else {
        content.SetOffsets({0, scrolled - _scrollRange}, {0, scrolled});
    }
}

void CellPool::Place(float scrolled) {
    // Leftover momentum would otherwise carry the view away from the new position.
    View().StopMovement();
    SetScrolled(scrolled);
    OnValueChange(scrolled);
}

void CellPool::OnViewChanged() {
    const float scrolled = Scrolled();
    // Differences below one unit do not count as a resize, so rounding does not rebuild the pool.
    if (glm::distance(View().Viewport()->Size(), _viewSize) < 1) return OnValueChange(scrolled);
    // The window was resized, and the pool no longer fits the view.
    Init();
    // Init went back to the start, which is why the position was read before it. It is limited to
    // the new range: 500 becomes 400 if only 400 can be scrolled now.
    Place(std::min(scrolled, _scrollRange));
}

bool CellPool::Reset(std::string_view complaint) {
    // The list is emptied before the loop, so whatever runs while a cell is hidden or destroyed
    // finds no old cells in it.
    for (const auto& cell : std::exchange(_cellList, {})) {
        cell->GetNode().SetActive(false);
        cell->GetNode().Destroy();
    }
    View().SetAxes(Axis() == 0, Axis() == 1);
    View().StopMovement();
    View().Content()->Stretch();
    _viewSize = View().Viewport()->Size();
    _scrollRange = 0;
    if (_cellPrefabs.empty()) Log::Write(Log::Level::Error, complaint);
    return !_cellPrefabs.empty();
}

void CellPool::SetContentLength(float length) {
    // Needs the view size that Reset stored. Content shorter than the view cannot be scrolled, so
    // the range stops at 0.
    _scrollRange = std::max(length - _viewSize[Axis()], 0.f);
    SetScrolled(0);
}

ScrollRectCell& CellPool::CreateCell(const ScrollData& entry) {
    const auto prefab =
        std::ranges::find(_cellPrefabs, entry.cellType, [](const auto& cell) { return cell->CellType(); });
    if (prefab == _cellPrefabs.end()) {
        throw ContentError(fmt::format("{} has no cell of type {}", GetNode().Path(), entry.cellType));
    }
    ScrollRectCell& cell = Clone(**prefab, *View().Content());
    Node& node = cell.GetNode();
    // Anchored to the top left with a centred pivot, so that the anchored position is the cell's
    // centre; CenterOf and SetCenter rely on it.
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot(Vec2(.5f));
    node.SetScale(1);
    node.SetSize(entry.size);
    // Counted before the cell is appended, so the first one gets 0.
    cell.SetObjIndex(Count(_cellList));
    _cellList.emplace_back(&cell);
    // SetCellPrefabs hid the templates, so the clone has to be switched on.
    node.SetActive(true);
    return cell;
}

Vec2 CellPool::CenterOf(const ScrollRectCell& cell) {
    // Anchored positions have y running up, so the sign is flipped here and back again in
    // SetCenter.
    return cell.GetNode().AnchoredPosition() * Vec2(1, -1);
}

void CellPool::SetCenter(ScrollRectCell& cell, Vec2 center) {
    cell.GetNode().SetAnchoredPosition(center * Vec2(1, -1));
}

}  // namespace velvaro
