# The libraries we build on, all from the packages in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# GLM and fmt are the vocabulary that every module shares.
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT)

# Declares a library that only the modules naming it under LIBRARIES may include. Its headers lie
# in the system's include path, so every other module gets stand-ins that refuse to compile.
function(private_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "PACKAGES;HEADERS")
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL QUIET ${ARG_PACKAGES})
    foreach(header IN LISTS ARG_HEADERS)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/fences/${name}/${header}
             CONTENT "#error \"${name} is private to the module that wraps it\"\n")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY PRIVATE_LIBRARIES ${name})
endfunction()

private_library(Bullet PACKAGES bullet HEADERS bullet/btBulletDynamicsCommon.h)
private_library(FreeType PACKAGES freetype2 HEADERS freetype2/ft2build.h)
private_library(GLES PACKAGES glesv2 HEADERS GLES3/gl3.h GLES2/gl2.h GL/gl.h)
private_library(ImGui PACKAGES imgui HEADERS imgui/imgui.h)
private_library(OpenAL PACKAGES openal HEADERS AL/al.h AL/alc.h)
private_library(SDL PACKAGES sdl2 HEADERS SDL2/SDL.h)
private_library(SQLite PACKAGES sqlite3 HEADERS sqlite3.h)
private_library(Stb PACKAGES stb HEADERS stb/stb_image.h stb/stb_image_write.h)
private_library(TinyObj PACKAGES tinyobjloader HEADERS tiny_obj_loader.h)

# SDL asks for -D_REENTRANT, which does nothing in glibc but would rule out the precompiled header.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
