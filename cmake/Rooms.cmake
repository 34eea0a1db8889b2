# Rooms are object libraries, so that a component which only a template names is still linked.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# What every target is compiled with; sharing it lets them all use one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_link_libraries(common INTERFACE fmt::fmt PkgConfig::sigc)

add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <sigc++/sigc++.h>)

# Adds the room src/<name> on top of those added before it. Further arguments are its libraries.
function(velvaro_room name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC common ${rooms} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    list(APPEND rooms ${name})
    set(rooms ${rooms} PARENT_SCOPE)
    set(rooms_up_to_${name} ${rooms} PARENT_SCOPE)
endfunction()

# Adds a program made of the given sources and of every room up to the given one.
function(velvaro_program name room)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${rooms_up_to_${room}})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} atlases)
    add_dependencies(programs ${name})
endfunction()
