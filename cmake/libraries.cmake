find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET libcurl cpp-httplib)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET sqlite3 zlib libcrypto)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

# A program keeps only the libraries that it calls, so Bullet never reaches the game.
add_library(brim_libraries INTERFACE)
target_compile_definitions(brim_libraries INTERFACE MSGPACK_NO_BOOST GLM_FORCE_CTOR_INIT GLM_FORCE_PURE GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(brim_libraries INTERFACE
    Threads::Threads fmt::fmt nlohmann_json::nlohmann_json
    PkgConfig::Sdl PkgConfig::Web PkgConfig::Data PkgConfig::Bullet)
