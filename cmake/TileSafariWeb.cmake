# The browser build's libraries: the SDL2 family that scripts/web/build-libs made with emscripten
# under TS_WEB_LIBS, and nlohmann/json's header copied out of the host's include folder (that
# folder's C headers must not shadow emscripten's own).
set(TS_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs" CACHE PATH "Prefix of the SDL2 family built for the browser")

# emscripten's own sdl2-config.cmake would hand find_package(SDL2) its port; these point at ours.
set(SDL2_DIR "${TS_WEB_LIBS}/lib/cmake/SDL2")
set(SDL2_image_DIR "${TS_WEB_LIBS}/lib/cmake/SDL2_image")
set(SDL2_ttf_DIR "${TS_WEB_LIBS}/lib/cmake/SDL2_ttf")
set(SDL2_mixer_DIR "${TS_WEB_LIBS}/lib/cmake/SDL2_mixer")
list(APPEND CMAKE_FIND_ROOT_PATH "${TS_WEB_LIBS}")
# SDL2_image decodes PNG with its own stb code, yet its config file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2 CONFIG REQUIRED)
# The static builds name their targets NAME-static; the game links the plain names.
foreach(library SDL2_image SDL2_ttf SDL2_mixer)
    find_package(${library} CONFIG REQUIRED)
    if(NOT TARGET ${library}::${library})
        add_library(${library}::${library} INTERFACE IMPORTED)
        target_link_libraries(${library}::${library} INTERFACE ${library}::${library}-static)
    endif()
endforeach()

find_path(TS_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY "${TS_HOST_JSON_INCLUDE}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/json-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${CMAKE_BINARY_DIR}/json-include")

# Standard headers that emscripten's libc++ still files under another name.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/platform/web/compat")

# ts_add_web_page(PROGRAM): links PROGRAM as index.html + .js + .wasm in the build folder, with the
# page around it and the resources packed beside it (scripts/web/pack-resources).
function(ts_add_web_page program)
    set(page "${PROJECT_SOURCE_DIR}/platform/web/page")
    set_target_properties(${program} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
    target_link_options(${program} PRIVATE
        "--shell-file=${page}/shell.html"
        "--pre-js=${page}/loader.js"
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=64MB
        -sMINIFY_HTML=0
        # SDL's audio and timers call these from JavaScript; the names start with $, kept out of the shell.
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-functions.json"
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free
        -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency)
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS "${page}/shell.html" "${page}/loader.js")
    # Runs on every build, after the link: the resources may have changed without the program, and
    # the packer rewrites only what differs.
    add_custom_target(${program}_page ALL
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/web/pack-resources" "${TS_RESOURCES_DIR}" "${CMAKE_BINARY_DIR}" "${PROJECT_VERSION}"
        DEPENDS ${program}
        COMMENT "Packing the resources, icons, manifest, service worker and licence texts of the page"
        VERBATIM)
endfunction()
