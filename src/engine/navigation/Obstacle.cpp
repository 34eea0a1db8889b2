/*
 * Registers the obstacle component and exposes its box's size and offset as fields.
 */
#include "engine/navigation/Obstacle.h"

namespace velvaro {

VELVARO_COMPONENT(Obstacle);

void Obstacle::Describe(ComponentSchema& s) {
    s.Field("size", &Obstacle::_size).Field("offset", &Obstacle::_offset);
}

}  // namespace velvaro
