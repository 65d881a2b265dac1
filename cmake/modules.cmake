set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE vocabulary)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

# Makes a folder below src/ a library: engine/scene becomes the target engine_scene.
#
#   USES       the modules whose headers it may include
#   LIBRARIES  the private libraries (libraries.cmake) that it wraps
#   WITHOUT_SUBFOLDERS  for a folder whose subfolders are modules of their own
#
# src/ itself is on no include path. Each module publishes a link to its own folder alone, so an
# include against the layers finds no file.
function(add_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WITHOUT_SUBFOLDERS" "" "USES;LIBRARIES")
    string(REPLACE "/" "_" target ${folder})
    set(source ${PROJECT_SOURCE_DIR}/src/${folder})

    if(ARG_WITHOUT_SUBFOLDERS)
        file(GLOB sources CONFIGURE_DEPENDS ${source}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC vocabulary ${ARG_USES})
    target_precompile_headers(${target} REUSE_FROM precompiled)

    set(link ${PROJECT_BINARY_DIR}/include/${target}/${folder})
    cmake_path(GET link PARENT_PATH link_parent)
    file(MAKE_DIRECTORY ${link_parent})
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/${target})

    get_property(private_libraries GLOBAL PROPERTY PRIVATE_LIBRARIES)
    foreach(library IN LISTS private_libraries)
        if(library IN_LIST ARG_LIBRARIES)
            target_link_libraries(${target} PRIVATE PkgConfig::${library})
        else()
            target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/fences/${library})
        endif()
    endforeach()
endfunction()
