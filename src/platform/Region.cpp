/*
 * Reads language and country from the locale variables of the environment.
 */
#include "platform/Region.h"

#include <cstdlib>

#include "engine/core/Strings.h"

namespace velvaro {

Region Region::OfSystem() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, even when it is "C" and gives an empty
        // region.
        if (const char* name = std::getenv(variable); name && *name) return FromLocale(name);
    }
    return {};
}

Region Region::FromLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    const auto parts = Split(name, '_');
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

}  // namespace velvaro
