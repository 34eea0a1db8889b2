/*
 * Shows entries of differing sizes along one axis through a pool of cells a little longer than the
 * view. Init builds the pool, and each scroll change then takes cells from one end of _cellList
 * and puts them beside the cell at the other, so the list stays in the order in which the cells
 * lie. A move needs only the neighbour's index and centre, and no table of positions is kept.
 * ScrollToCell adds up sizes to find a place and leaves the movement to the guide.
 */
#include "widgets/lists/QMScrollRect.h"

#include "engine/core/Log.h"

namespace velvaro {
namespace {

// On a looping list Neighbour is never empty, so entries of no length and no spacing would
// otherwise keep the loop below running for ever.
constexpr int kMostMovesPerChange = 1002;

// The remainder of a negative number is negative in C++, hence the added count: of 10 entries, -1
// gives 9 and 10 gives 0.
int Wrap(int index, int count) {
    return (index % count + count) % count;
}

}  // namespace

VELVARO_COMPONENT(QMScrollRect);

void QMScrollRect::Describe(ComponentSchema& s) {
    s.Field("cellPrefabs", &QMScrollRect::_cellPrefabs).Field("direction", &QMScrollRect::_direction);
}

void QMScrollRect::SetDataList(std::vector<ScrollData> dataList, ScrollRectDirection direction, Vec2 spacing,
                               bool loopMode) {
    _scrollDataList = std::move(dataList);
    _direction = direction;
    _cellSpacing = spacing;
    _isLoop = loopMode;
    if (_isLoop) View().SetMovementType(ScrollRect::MovementType::Unrestricted);
    Init();
}

void QMScrollRect::Init() {
    // A glide still under way would go on towards a place in the old list.
    _guide.Stop();
    _guideReady = false;
    _changedPos = 0;
    // An empty list ends here, which lets the lines below read entry 0.
    if (!Reset("Cell prefab 不能为空！") || _scrollDataList.empty()) return;

    const int axis = Axis();
    // One entry more than the view: a view of 300, spacing 10 and entries of 90 make 400, so cells
    // are made at 0, 100, 200 and 300.
    const float pooledLength = _viewSize[axis] + _cellSpacing[axis] + _scrollDataList[0].size[axis];
    float end = 0;
    for (int i = 0; i < Count(_scrollDataList); ++i) {
        const ScrollData& entry = _scrollDataList[i];
        const bool pooled = end < pooledLength;
        end += _cellSpacing[axis] + entry.size[axis];
        // The loop runs on without making cells, because the content length needs every entry.
        if (!pooled) continue;
        ScrollRectCell& cell = CreateCell(entry);
        Vec2 center = entry.size / 2.f;
        center[axis] = end - center[axis];
        SetCenter(cell, center);
        Assign(cell, i);
    }
    SetContentLength(end);
    for (const auto& cell : Moved(_cellList.begin(), _cellList.end())) EventCellUpdate.Raise(*cell);
}

void QMScrollRect::OnValueChange(float scrolled) {
    if (scrolled == _changedPos || _cellList.empty()) return;
    const auto step =
        scrolled > std::exchange(_changedPos, scrolled) ? &QMScrollRect::StepForward : &QMScrollRect::StepBackward;
    Moved moved;
    int moves = 0;
    while (moves < kMostMovesPerChange && (this->*step)(scrolled, moved)) ++moves;
    if (moves == kMostMovesPerChange) Log::Error("infinity loop");

    // A cell that a long jump moves many times is filled once, for where it ends up.
    for (const auto& cell : Moved(_cellList.begin(), _cellList.end())) {
        if (std::ranges::count(moved, cell.Get(), &Ref<ScrollRectCell>::Get)) EventCellUpdate.Raise(*cell);
    }
}

bool QMScrollRect::StepForward(float scrolled, Moved& moved) {
    // Held by value, as the pop below would end a reference into the list.
    const Ref<ScrollRectCell> first = _cellList.front();
    const Ref<ScrollRectCell> last = _cellList.back();
    auto next = Neighbour(*last, 1);
    // The first cell moves only when its far edge lies before the view: centre 55 and length 90
    // end at 100, so it stays at 100 and moves beyond.
    if (CenterOf(*first)[Axis()] + LengthOf(*first) / 2 >= scrolled || !next) return false;

    _cellList.pop_front();
    _cellList.push_back(first);
    first->GetNode().SetAsLastSibling();
    PutBeside(*first, *next, *last, 1);
    moved.push_back(first);

    float covered = 0;
    // The first cell may be almost out of view, so the others must cover it alone. Where entries
    // are shorter than the first one, the pool grows here.
    for (size_t i = 1; i < _cellList.size(); ++i) covered += LengthOf(*_cellList[i]);
    while (covered < _viewSize[Axis()] && (next = Neighbour(*_cellList.back(), 1))) {
        const ScrollRectCell& previous = *_cellList.back();
        ScrollRectCell& cell = CreateCell(_scrollDataList[*next]);
        PutBeside(cell, *next, previous, 1);
        moved.emplace_back(&cell);
        // Counting at least 1 ends the loop even if the entries have no length.
        covered += std::max(LengthOf(cell), 1.f);
    }
    return true;
}

bool QMScrollRect::StepBackward(float scrolled, Moved& moved) {
    const Ref<ScrollRectCell> first = _cellList.front();
    const Ref<ScrollRectCell> last = _cellList.back();
    const auto previous = Neighbour(*first, -1);
    if (CenterOf(*first)[Axis()] - LengthOf(*first) / 2 <= scrolled || !previous) return false;

    _cellList.pop_back();
    _cellList.push_front(last);
    last->GetNode().SetAsFirstSibling();
    PutBeside(*last, *previous, *first, -1);
    moved.push_back(last);
    return true;
}

std::optional<int> QMScrollRect::Neighbour(const ScrollRectCell& cell, int side) const {
    const int index = cell.Index() + side;
    const int wrapped = Wrap(index, Count(_scrollDataList));
    // Wrapping changes an index only past an end: after 9 of 10 comes 0 in a loop, and nothing in
    // a plain list.
    return _isLoop || wrapped == index ? std::optional(wrapped) : std::nullopt;
}

void QMScrollRect::PutBeside(ScrollRectCell& cell, int index, const ScrollRectCell& neighbour, int side) {
    const Vec2 size = _scrollDataList[index].size;
    Vec2 center = CenterOf(neighbour);
    // Half of each cell plus the spacing: beside a cell of 90 centred at 55, one of 50 with
    // spacing 10 is centred at 135.
    center[Axis()] += side * (_cellSpacing[Axis()] + (size[Axis()] + LengthOf(neighbour)) / 2);
    cell.GetNode().SetSize(size);
    SetCenter(cell, center);
    Assign(cell, index);
}

void QMScrollRect::Assign(ScrollRectCell& cell, int index) const {
    cell.UpdatePos(Axis() == 0 ? index : 0, Axis() == 0 ? 0 : index, index);
}

float QMScrollRect::ScrollLength(int index) const {
    float length = 0;
    // Index 3 adds entries 0, 1 and 2. Index -1 adds only the last entry, and the result turns
    // negative.
    for (int i = std::min(index, 0); i < std::max(index, 0); ++i) {
        length += _cellSpacing[Axis()] + _scrollDataList[Wrap(i, Count(_scrollDataList))].size[Axis()];
    }
    return index < 0 ? -length : length;
}

Task<> QMScrollRect::ScrollToCell(int index, float speed) {
    // A list that was just set gets a frame to be laid out.
    if (!_guideReady) co_await NextFrame();
    _guideReady = true;
    View().StopMovement();

    if (ScrollRange() > 0) {
        const float wrapped = ScrollLength(Wrap(index, Count(_scrollDataList)));
        const float target = _isLoop ? wrapped : std::min(wrapped, ScrollRange());
        // A glide in a loop heads for the unwrapped place, so that it crosses the seam instead of
        // running back through the whole list.
        const Wait scroll =
            co_await _guide.ScrollToCellAsync(_isLoop && speed > 0 ? ScrollLength(index) : target, speed);
        // Then the view returns to the same entry inside the list: with 10 entries of 100, index
        // 10 glides to 1000 and is placed at 0.
        if (scroll == Wait::Done && Axis() == 0) Place(target);
    }
    EventScrollComplete.Raise();
}

}  // namespace velvaro
