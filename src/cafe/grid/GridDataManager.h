// The build grid of the cafe's floor. Pieces stand where the layout puts them and walkers have a grid of their own,
// so nothing in play reads this one.
#pragma once

#include "cafe/grid/Grid.h"
#include "engine/scene/Component.h"

namespace velvaro {

class GridDataManager : public Component {
public:
    class GridObject {
    public:
        GridObject(Grid<GridObject>& grid, int x, int y) : _grid(&grid), _x(x), _y(y) {}

        const std::string& GetPlacedObject() const { return _placedObject; }
        void SetPlacedObject(std::string name);
        void ClearPlacedObject() { SetPlacedObject({}); }
        bool CanBuild() const { return _placedObject.empty(); }
        std::string ToString() const;

    private:
        Grid<GridObject>* _grid;
        int _x;
        int _y;
        std::string _placedObject;
    };

    void CreateGridData(int width, int height, float unitSize);

    std::optional<Grid<GridObject>> grids;

private:
    void OnCreate() override { CreateGridData(37, 32, 1); }
};

class GridBuildingSystem2D : public Component {};

}  // namespace velvaro
