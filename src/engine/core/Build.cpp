/*
 * Wraps compile-time definitions in functions, so that callers need not be recompiled when one
 * changes.
 */
#include "engine/core/Build.h"

namespace velvaro::Build {

std::string_view Version() {
    return VELVARO_VERSION;
}
bool HasDebugControls() {
    return VELVARO_DEBUG_CONTROLS;
}
std::filesystem::path SourceFolder() {
    return VELVARO_SOURCE_DIR;
}
std::filesystem::path OutputFolder() {
    return VELVARO_BUILD_DIR;
}

}  // namespace velvaro::Build
