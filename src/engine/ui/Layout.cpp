/*
 * Lays out a tree one axis at a time. Sizes flow down: a node first takes its own fitted length,
 * then its group arranges the children in the room this leaves, then each child does the same.
 * Preferred lengths flow up, as a group asks its children for theirs, and are computed anew at
 * each request. Groups differ in PreferredLength and Arrange, but share AlignedStart and Place,
 * which count from the left on x and from the top on y.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Graphic.h"

namespace velvaro {
namespace {

// A disabled group counts as none, so its node is measured by its graphic or its own size.
LayoutGroup* GroupOf(const Node& node) {
    auto* group = node.Get<LayoutGroup>();
    return group && group->Enabled() ? group : nullptr;
}

bool FitsContent(const Node& node, int axis) {
    const auto* fitter = node.Get<ContentSizeFitter>();
    return fitter && fitter->Fits(axis);
}

// What has no preference, such as a plain rectangle, keeps its length.
float PreferredLengthOf(const Node& node, int axis) {
    // A group outranks a graphic, and a graphic without a preference leaves the current length.
    float length = node.Size()[axis];
    if (const LayoutGroup* group = GroupOf(node)) {
        length = group->PreferredLength(axis);
    } else if (const auto* graphic = node.Get<Graphic>()) {
        length = graphic->PreferredLength(axis).value_or(length);
    }
    const auto* element = node.Get<LayoutElement>();
    // The element's bounds come last: 250 with a maximum of 200 gives 200. Where the bounds
    // conflict, the minimum wins.
    return element ? element->Bound(length, axis) : length;
}

Vec2 With(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// A size delta is the length beyond the span of the anchors. In a parent of 400 with anchors at
// .25 and .75 the span is 200, so a length of 150 needs a delta of -50. The node must have a
// parent.
void SetLength(Node& node, int axis, float length) {
    const float span = node.Parent()->Size()[axis] * (node.AnchorMax() - node.AnchorMin())[axis];
    node.SetSizeDelta(With(node.SizeDelta(), axis, length - span));
}

void LayOutAxis(Node& node, int axis) {
    // The node's own length must be settled before Arrange, which divides the room inside it.
    if (FitsContent(node, axis)) SetLength(node, axis, PreferredLengthOf(node, axis));
    LayoutGroup* group = GroupOf(node);
    if (!group) return;
    group->Arrange(axis);
    for (Node* item : group->Items()) LayOutAxis(*item, axis);
}

// All widths come first, because the height of a text or a grid depends on its width.
void LayOut(Node& node) {
    LayOutAxis(node, 0);
    LayOutAxis(node, 1);
}

}  // namespace

VELVARO_COMPONENT(HorizontalLayout);
VELVARO_COMPONENT(VerticalLayout);
VELVARO_COMPONENT(GridLayout);
VELVARO_COMPONENT(ContentSizeFitter);
VELVARO_COMPONENT(LayoutElement);

void RebuildLayout(Node& node) {
    // The layout step passes over what is hidden.
    LayOut(node);
    node.UpdateLayout();
}

void Codec<Padding>::Read(const Yaml& from, Padding& value, Node*) {
    // A single number stands for all four sides.
    const auto sides = from.IsList() ? from.As<std::vector<float>>() : std::vector(4, from.As<float>());
    if (sides.size() != 4) from.Fail("expected [left, bottom, right, top]");
    value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

void LayoutGroup::Describe(ComponentSchema& s) {
    s.Field("padding", &LayoutGroup::_padding).Field("alignment", &LayoutGroup::_alignment);
}

void LayoutGroup::OnLayout() {
    LayOut(GetNode());
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](const Node* child) {
        const auto* element = child->Get<LayoutElement>();
        // Only the child's own active flag counts, so a group under a hidden ancestor can still be
        // laid out.
        return !child->ActiveSelf() || child->IsBeingDestroyed() || (element && element->IgnoresLayout());
    });
    return items;
}

// The alignment is read as a cell of a grid of three columns: value 5 is column 2 and row 1, so
// all the spare room goes before the content on x and half of it on y. With a left padding of 10,
// a room of 300 and a length of 100, x starts at 210. Content longer than the room gives a
// negative spare, so centred content overflows both ends equally.
float LayoutGroup::AlignedStart(int axis, float length) const {
    const int alignment = static_cast<int>(_alignment);
    const float share = (axis == 0 ? alignment % 3 : alignment / 3) * .5f;
    return (axis == 0 ? _padding.min.x : _padding.max.y) + (Room(axis) - length) * share;
}

void LayoutGroup::Place(Node& item, int axis, float start, float length) {
    const float anchor = axis == 0 ? 0 : 1;
    // Start counts down from the top, but y grows upwards. A start of 20 and a length of 50 put
    // the low edge at -70, and a pivot of .5 then sits at -45.
    const float lowEdge = axis == 0 ? start : -start - length;
    // Both anchors meet at one point, so the span is zero when SetLength reads it; hence this
    // comes first.
    item.SetAnchors(With(item.AnchorMin(), axis, anchor), With(item.AnchorMax(), axis, anchor));
    SetLength(item, axis, length);
    item.SetAnchoredPosition(With(item.AnchoredPosition(), axis, lowEdge + length * item.Pivot()[axis]));
}

void LineLayout::Describe(ComponentSchema& s) {
    LayoutGroup::Describe(s);
    s.Field("spacing", &LineLayout::_spacing)
        .Field("controlWidth", &LineLayout::_controlWidth)
        .Field("controlHeight", &LineLayout::_controlHeight)
        .Field("expandWidth", &LineLayout::_expandWidth)
        .Field("expandHeight", &LineLayout::_expandHeight);
}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    GetNode().MarkLayoutDirty();
}

float LineLayout::LengthOf(const Node& item, int axis) const {
    const bool controls = axis == 0 ? _controlWidth : _controlHeight;
    // A fitted child is measured by its preferred length even without control, because LayOutAxis
    // gives it that length right after.
    return controls || FitsContent(item, axis) ? PreferredLengthOf(item, axis) : item.Size()[axis];
}

float LineLayout::PreferredLength(int axis) const {
    const auto items = Items();
    // Three children have two gaps; the maximum keeps an empty line from a negative length.
    float length = axis == _axis ? _spacing * std::max(Count(items) - 1, 0) : 0;
    for (const Node* item : items) {
        length = axis == _axis ? length + LengthOf(*item, axis) : std::max(length, LengthOf(*item, axis));
    }
    return length + PaddingAlong(axis);
}

void LineLayout::Arrange(int axis) {
    const auto items = Items();
    if (axis != _axis) {
        for (Node* item : items) {
            // Across the line each child is aligned on its own.
            const float length = Expands(axis) ? Room(axis) : LengthOf(*item, axis);
            Place(*item, axis, AlignedStart(axis, length), length);
        }
        return;
    }
    // AlignedStart adds the padding itself, so the length passed to it excludes it.
    float start = AlignedStart(axis, Expands(axis) ? Room(axis) : PreferredLength(axis) - PaddingAlong(axis));
    for (Node* item : items) {
        // The shares and the gaps between them fill the room exactly: a room of 320 with three
        // children and a spacing of 10 gives 330 / 3 - 10 = 100 each.
        const float length = Expands(axis) ? (Room(axis) + _spacing) / Count(items) - _spacing : LengthOf(*item, axis);
        Place(*item, axis, start, length);
        start += length + _spacing;
    }
}

void GridLayout::Describe(ComponentSchema& s) {
    LayoutGroup::Describe(s);
    s.Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns);
}

int GridLayout::Columns() const {
    constexpr float kTolerance = .01f;
    if (_columns > 0) return _columns;
    // Each column takes a cell and a gap except the last, hence the extra spacing: a room of 320
    // holds three cells of 100 with gaps of 10. The tolerance keeps a rounding error from losing a
    // column that just fits, and a cell wider than the room still gets one.
    return std::max(FloorToInt((Room(0) + _spacing.x + kTolerance) / (_cellSize.x + _spacing.x)), 1);
}

float GridLayout::PreferredLength(int axis) const {
    const int count = Count(Items());
    // Rows round up: 7 items in 3 columns take 3 rows.
    const int lines = axis == 0 ? std::min(count, Columns()) : (count + Columns() - 1) / Columns();
    return std::max(lines * (_cellSize + _spacing)[axis] - _spacing[axis], 0.f) + PaddingAlong(axis);
}

void GridLayout::Arrange(int axis) {
    // The block is aligned as a whole, so a short last row starts at the same left edge as the
    // others.
    const float start = AlignedStart(axis, PreferredLength(axis) - PaddingAlong(axis));
    for (int i = 0; Node * item : Items()) {
        // With 3 columns the item at index 4 goes to column 1 of row 1.
        const int line = axis == 0 ? i % Columns() : i / Columns();
        Place(*item, axis, start + line * (_cellSize + _spacing)[axis], _cellSize[axis]);
        ++i;
    }
}

void ContentSizeFitter::Describe(ComponentSchema& s) {
    s.Field("width", &ContentSizeFitter::_width).Field("height", &ContentSizeFitter::_height);
}

void ContentSizeFitter::OnLayout() {
    // An enabled group on the same node already runs this pass, fitting included.
    if (!GroupOf(GetNode())) LayOut(GetNode());
}

void LayoutElement::Describe(ComponentSchema& s) {
    s.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minSize", &LayoutElement::_minSize)
        .Field("maxSize", &LayoutElement::_maxSize);
}

}  // namespace velvaro
