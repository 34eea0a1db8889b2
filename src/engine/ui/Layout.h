// Components that size and place rectangles. They act in the layout step of a frame in which something on or below
// their node changed, or at once in RebuildLayout. An axis is 0 for x and 1 for y.
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"

namespace velvaro {

// Lays out the node and everything below it now.
void RebuildLayout(Node& node);

// In a template one number, or [left, bottom, right, top].
struct Padding {
    Vec2 min{};
    Vec2 max{};
};

template <>
struct Codec<Padding> {
    static void Read(const Yaml& from, Padding& value, Node* scope);
};

// Places its node's active children, the first at the top or on the left.
class LayoutGroup : public Component {
public:
    static void Describe(ComponentSchema& s);

    std::vector<Node*> Items() const;
    float PaddingAlong(int axis) const { return _padding.min[axis] + _padding.max[axis]; }
    virtual float PreferredLength(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override { GetNode().MarkLayoutDirty(); }
    void OnLayout() override;

    float Room(int axis) const { return GetNode().Size()[axis] - PaddingAlong(axis); }
    // Where something of this length starts when it is aligned in the room, from the left or from the top.
    float AlignedStart(int axis, float length) const;
    static void Place(Node& item, int axis, float start, float length);

private:
    Padding _padding;
    TextAlignment _alignment = TextAlignment::Center;
};

// A row or a column.
class LineLayout : public LayoutGroup {
public:
    static void Describe(ComponentSchema& s);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    bool Expands(int axis) const { return axis == 0 ? _expandWidth : _expandHeight; }
    float LengthOf(const Node& item, int axis) const;

    int _axis;
    float _spacing = 0;
    // Children take their preferred length instead of keeping their own.
    bool _controlWidth = false;
    bool _controlHeight = false;
    // Children fill the room: all of it across the line, equal shares along it.
    bool _expandWidth = false;
    bool _expandHeight = false;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Rows of equal cells.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(ComponentSchema& s);
    Vec2 CellSize() const { return _cellSize; }
    Vec2 Spacing() const { return _spacing; }
    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    int Columns() const;

    Vec2 _cellSize{100};
    Vec2 _spacing{};
    // Zero is as many as fit.
    int _columns = 0;
};

// Gives its node the preferred width or height of its layout group or graphic.
class ContentSizeFitter final : public Component {
public:
    static void Describe(ComponentSchema& s);
    bool Fits(int axis) const { return Enabled() && (axis == 0 ? _width : _height); }

private:
    void OnEnable() override { GetNode().MarkLayoutDirty(); }
    void OnLayout() override;

    bool _width = false;
    bool _height = false;
};

// Keeps its node out of its parent's layout, or bounds its preferred size.
class LayoutElement final : public Component {
public:
    static void Describe(ComponentSchema& s);
    bool IgnoresLayout() const { return _ignoreLayout; }
    float Bound(float length, int axis) const { return std::max(_minSize[axis], std::min(length, _maxSize[axis])); }

private:
    bool _ignoreLayout = false;
    Vec2 _minSize{};
    Vec2 _maxSize{TextLayout::kUnbounded};
};

}  // namespace velvaro
