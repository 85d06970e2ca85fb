# One precompiled header for every target. It holds none of our own headers, so it is never rebuilt.
set(ZOLVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${ZOLVANE_COMMON_HEADERS})

# Compiles the sources of each folder as one unit, which is about five times quicker than one by one. The price: names
# private to a source file must be unique within its folder. scripts/check-includes shows that each file stands alone.
# CMake's own unity builds write absolute paths, with which separate checkouts could not share the compiler cache.
function(zolvane_compile_by_folder target)
    if(NOT ZOLVANE_UNITY)
        return()
    endif()
    set(units_dir ${PROJECT_BINARY_DIR}/units)
    set(units "")
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} unit)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${units_dir})
        list(APPEND units ${unit})
        string(APPEND includes_${unit} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit ${units})
        file(CONFIGURE OUTPUT ${units_dir}/${unit}.cpp CONTENT "${includes_${unit}}")
        target_sources(${target} PRIVATE ${units_dir}/${unit}.cpp)
    endforeach()
    set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# zolvane_layer(<name> USES <layers and libraries in its headers> HIDES <libraries in its sources only>)
#
# Builds src/<name>. src/ itself is on no include path: each layer exports a folder that holds only a link to its own
# sources, so including a header of a layer that is not among USES fails to compile.
function(zolvane_layer name)
    cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(exported ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${exported}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${exported})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    zolvane_compile_by_folder(${name} ${sources})
endfunction()

# zolvane_program(<name> SOURCES <patterns> USES <layers and libraries>)
function(zolvane_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} assets)
endfunction()
