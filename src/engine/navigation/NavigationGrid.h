// The floor of the scene on which seekers find their ways: a rectangle around its node, less the obstacles.
#pragma once

#include "engine/navigation/GridGraph.h"
#include "engine/scene/Component.h"

namespace velvaro {

class NavigationGrid final : public Component, public Singleton<NavigationGrid> {
public:
    static void Describe(ComponentSchema& s);

    // Looks anew at the active obstacles. Ways that are being walked stay as they are.
    void Scan();
    // As of the last scan, or of a first one.
    GridGraph& Graph();

private:
    void OnCreate() override { SetInstance(this); }

    Vec2 _size{10};
    float _cellSize = .5f;
    // How far walkers keep from obstacles.
    float _clearance = .25f;
    std::optional<GridGraph> _graph;
};

}  // namespace velvaro
