find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET sdl2 glesv2 egl openal stb freetype2 libcurl libzip libcrypto)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-cpp)

# What only the engine may use.
add_library(device_libraries INTERFACE)
target_link_libraries(device_libraries INTERFACE PkgConfig::DEVICES box2d::box2d Threads::Threads)
