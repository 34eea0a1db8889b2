/*
 * Builds the grid from cells that know their grid and coordinates, so a cell can raise the grid's
 * change signal itself when its object changes.
 */
#include "cafe/grid/GridDataManager.h"

#include <fmt/format.h>

namespace velvaro {

VELVARO_COMPONENT(GridDataManager);
VELVARO_COMPONENT(GridBuildingSystem2D);

void GridDataManager::CreateGridData(int width, int height, float unitSize) {
    // A second call destroys the earlier grid, with its cells and listeners.
    grids.emplace(width, height, unitSize, Vec2(0),
                  [](Grid<GridObject>& grid, int x, int y) { return GridObject(grid, x, y); });
}

void GridDataManager::GridObject::SetPlacedObject(std::string name) {
    _placedObject = std::move(name);
    _grid->TriggerGridObjectChanged(_x, _y);
}

std::string GridDataManager::GridObject::ToString() const {
    return fmt::format("{}, {}\n{}", _x, _y, _placedObject);
}

}  // namespace velvaro
