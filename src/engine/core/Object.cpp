/*
 * Throws on behalf of Ref, whose header then needs no exception types.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace velvaro {

void ThrowMissingObject() {
    throw std::logic_error("used an object that is missing or destroyed");
}

}  // namespace velvaro
