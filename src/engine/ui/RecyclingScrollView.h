// A vertical list of equally high rows that keeps only the cells in view. A list derives from
// RecyclingScrollView<Item, Context> and its cell from RecyclingCell<Item, Context>; all cells share the context.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace velvaro {

class RecyclingCellBase : public Component {
public:
    // The item that it shows, or -1.
    int Index() const { return _index; }

protected:
    // Once, when the cell has its context.
    virtual void Initialize() {}
    // Whenever the list moves: the place of the cell's centre from 0 (the view's top) to 1, and its y in the content.
    virtual void UpdatePosition(float normalizedPosition, float localPosition);

private:
    friend class RecyclingViewBase;

    int _index = -1;
};

class RecyclingViewBase : public ScrollRect {
public:
    static void Describe(ComponentSchema& s);

    virtual int DataCount() const = 0;
    float PaddingHead() const { return _paddingHead; }
    void SetPaddingHead(float padding);
    float PaddingTail() const { return _paddingTail; }
    void SetPaddingTail(float padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    // Fills the cells in view again.
    void Refresh() { UpdateCells(true); }
    // Alignment 0 brings the item to the top of the view and 1 to its bottom, as far as the list reaches.
    void JumpTo(int index, float alignment = .5f);
    // The same at an even pace. A drag, a jump or another scroll ends it early.
    Task<> ScrollTo(int index, float seconds, float alignment = .5f);

protected:
    void SetCellSize(float size) { _cellSize = size; }
    void Relayout();
    RecyclingCellBase* FindCell(int index) const;
    void OnLateFrame() override;

private:
    virtual RecyclingCellBase& Adopt(Node& cell) = 0;
    virtual void Fill(RecyclingCellBase& cell) = 0;

    void UpdateCells(bool refill);
    float TopOf(int index) const { return _paddingHead + index * (_cellSize + _spacing); }
    float Slack() const;
    float DistanceTo(int index, float alignment) const;
    void MoveTo(float distance);

    Ref<Node> _cellPrefab;
    float _cellSize = 100;
    float _spacing = 0;
    float _paddingHead = 0;
    float _paddingTail = 0;

    std::vector<Ref<RecyclingCellBase>> _pool;
    Vec2 _shownSpan{};
    CancelSource _scroll;
};

template <class Item, class TContext>
class RecyclingCell : public RecyclingCellBase {
public:
    // Not before Initialize.
    TContext& Context() const { return *_context; }
    virtual void UpdateContent(const Item& item) = 0;

private:
    template <class, class>
    friend class RecyclingScrollView;

    TContext* _context = nullptr;
};

template <class Item, class TContext>
class RecyclingScrollView : public RecyclingViewBase {
public:
    using Cell = RecyclingCell<Item, TContext>;

    TContext& Context() { return _context; }
    const std::vector<Item>& ItemsSource() const { return _items; }
    int DataCount() const override { return Count(_items); }
    // Keeps the scroll position, as far as the new list reaches.
    void UpdateContents(std::vector<Item> items) {
        _items = std::move(items);
        Relayout();
    }
    // Null for an item that is out of view.
    Cell* CellAt(int index) const { return static_cast<Cell*>(FindCell(index)); }

private:
    RecyclingCellBase& Adopt(Node& node) override {
        Cell& cell = node.Require<Cell>();
        cell._context = &_context;
        return cell;
    }
    void Fill(RecyclingCellBase& cell) override { static_cast<Cell&>(cell).UpdateContent(_items[cell.Index()]); }

    std::vector<Item> _items;
    TContext _context{};
};

}  // namespace velvaro
