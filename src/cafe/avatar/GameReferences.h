// The cafe scene's list of cat skeletons, one for each body shape.
#pragma once

#include "data/cats/Cat.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonData.h"

namespace velvaro {

class GameReferences final : public Component, public Singleton<GameReferences> {
public:
    static void Describe(ComponentSchema& s);

    // Every customer has a skeleton of its own, which is not dressed.
    static const SkeletonData& CustomerSkeleton(std::string_view id);
    const SkeletonData& CatBodyShapes(CatBodyShape shape) const {
        return *_catBodyShapes.at(static_cast<size_t>(shape));
    }

private:
    void OnCreate() override { SetInstance(this); }

    std::vector<const SkeletonData*> _catBodyShapes;
};

}  // namespace velvaro
