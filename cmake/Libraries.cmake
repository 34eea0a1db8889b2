find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(SQLiteCpp REQUIRED)

pkg_check_modules(sigc REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image freetype2 fontconfig libzstd libutf8proc openal sndfile theoradec ogg)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET libcurl openssl)
