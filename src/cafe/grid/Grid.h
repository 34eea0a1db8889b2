// A rectangle of square cells in the world, each of which holds one object.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace velvaro {

// The cells lie in one array, column after column, and both coordinates and world points are
// turned into an index into it.
template <class T>
class Grid {
public:
    // The origin is the corner of cell (0, 0).
    Grid(int width, int height, float cellSize, Vec2 originPosition,
         const std::function<T(Grid&, int x, int y)>& makeCell)
        : _width(width), _height(height), _cellSize(cellSize), _originPosition(originPosition) {
        // With x outside, cell (x, y) gets index x * height + y, which GetGridObject counts on: in
        // a grid 3 high, (2, 1) is index 7. The array is still growing while makeCell runs, so
        // makeCell may keep the grid's address but must not ask for cells.
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) _gridArray.push_back(makeCell(*this, x, y));
        }
    }
    // Cells may point back to their grid, so it must stay at one address. Deleting the copy also
    // rules out a move.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    float GetCellSize() const { return _cellSize; }
    Vec2 GetWorldPosition(int x, int y) const { return Vec2(x, y) * _cellSize + _originPosition; }
    // Rounding down keeps points just before the origin out of cell 0: with cells of size 2 and
    // origin 0, x = -1 gives -0.5 and so -1.
    glm::ivec2 GetXY(Vec2 worldPosition) const {
        const Vec2 cells = (worldPosition - _originPosition) / _cellSize;
        return {FloorToInt(cells.x), FloorToInt(cells.y)};
    }

    // Outside the grid these give null, and set nothing.
    T* GetGridObject(int x, int y) {
        // Each coordinate needs its own check, as y = height would otherwise land in the next
        // column.
        return x >= 0 && x < _width && y >= 0 && y < _height ? &_gridArray[x * _height + y] : nullptr;
    }
    T* GetGridObject(Vec2 worldPosition) {
        const glm::ivec2 at = GetXY(worldPosition);
        return GetGridObject(at.x, at.y);
    }
    void SetGridObject(int x, int y, T value) {
        T* cell = GetGridObject(x, y);
        if (!cell) return;
        *cell = std::move(value);
        TriggerGridObjectChanged(x, y);
    }
    void SetGridObject(Vec2 worldPosition, T value) {
        const glm::ivec2 at = GetXY(worldPosition);
        SetGridObject(at.x, at.y, std::move(value));
    }

    // A cell changed in place goes unnoticed by SetGridObject, so whoever changes it calls this.
    void TriggerGridObjectChanged(int x, int y) { OnGridObjectChanged.Raise(*this, x, y); }
    Signal<Grid&, int /*x*/, int /*y*/> OnGridObjectChanged;

private:
    int _width;
    int _height;
    float _cellSize;
    Vec2 _originPosition;
    std::vector<T> _gridArray;
};

}  // namespace velvaro
