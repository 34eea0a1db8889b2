// The base of every cell of a recycling list or grid, and the entry that a cell shows.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

enum class ScrollRectDirection { Vertical, Horizontal };

struct ScrollData {
    int cellType = 0;
    int index = 0;
    Vec2 size{};
};

class ScrollRectCell : public Component {
public:
    static void Describe(ComponentSchema& s);

    // The column, row and index of the entry now shown.
    int X() const { return _x; }
    int Y() const { return _y; }
    int Index() const { return _index; }
    void UpdatePos(int x, int y, int index);

    // The cell's own number in its pool.
    int ObjIndex() const { return _objIndex; }
    void SetObjIndex(int objIndex) { _objIndex = objIndex; }
    int CellType() const { return _cellType; }

private:
    int _x = 0;
    int _y = 0;
    int _index = 0;
    int _objIndex = 0;
    int _cellType = 0;
};

}  // namespace velvaro
