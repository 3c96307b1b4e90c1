if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Brambloks needs clang 19 or later: g++ 12 miscompiles coroutines without a warning. "
                        "Use ./play, or a preset from CMakePresets.json.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Thin archives: a changed file does not copy every object of its library again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Without contraction a run gives the same numbers in every build and on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# The standard library of Debian 12 trips the deprecation warning from inside its own stable sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)
# Code that nothing calls, and copies of the same code (most of them, of templates), are left out of the programs:
# what is loaded of them stays in memory for the whole run, and the game's own took 2 MiB more.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

option(BRAMBLOKS_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(BRAMBLOKS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -gline-tables-only)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    # The linker of Debian 12 crashes folding the sanitized build's code.
    add_link_options(-Wl,--icf=safe)
endif()

# The sanitized build is unoptimised so that it compiles quickly, except where the running time goes.
function(optimise_when_sanitized target)
    if(BRAMBLOKS_SANITIZE)
        target_compile_options(${target} PRIVATE -O1)
    endif()
endfunction()
