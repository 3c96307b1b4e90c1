find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET sdl2 glesv2 egl openal stb libpng freetype2 libzip libcrypto)
# The transfer library is loaded by the first download, so only its headers are built against.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-cpp)

# What only the engine may use.
add_library(device_libraries INTERFACE)
target_link_libraries(device_libraries INTERFACE PkgConfig::DEVICES box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(device_libraries INTERFACE ${CURL_INCLUDE_DIRS})

# The game's type is compiled in, so that even the boot screen can write.
foreach(weight Bold Medium)
    string(TOUPPER ${weight}_FONT_FILE file)
    find_file(${file} Quicksand-${weight}.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
    set_property(SOURCE src/engine/render/text/Typeface.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${file}="${${file}}")
endforeach()
