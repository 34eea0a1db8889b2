/*
 * Builds a customer's skeleton path from its id, used twice, and binds the shape list, whose order
 * must follow CatBodyShape's values.
 */
#include "cafe/avatar/GameReferences.h"

#include <fmt/format.h>

namespace velvaro {

VELVARO_COMPONENT(GameReferences);

void GameReferences::Describe(ComponentSchema& s) {
    s.Field("CatBodyShapes", &GameReferences::_catBodyShapes);
}

const SkeletonData& GameReferences::CustomerSkeleton(std::string_view id) {
    return SkeletonData::Load(fmt::format("Cat/Customers/{0}/{0}_SkeletonData", id));
}

}  // namespace velvaro
