# Helpers that turn source folders into targets, so adding a file never needs an edit here.

# Warnings are errors where the tests run (the dev preset, and so CI). GCC 12's optimiser reports
# false string overflows at -O3, which must not stop a player's release build.
option(TS_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
set(TS_WARNINGS -Wall -Wextra -Wpedantic)
if(TS_WARNINGS_AS_ERRORS)
    list(APPEND TS_WARNINGS -Werror)
endif()

# ts_add_layer(NAME GLOBS ... [LINKS TARGETS ...] [DEFINITIONS ...])
# A static library of every matching .cpp except the programs' mains: a program's main is always a
# file named main.cpp, built by ts_add_program instead.
function(ts_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "GLOBS;LINKS;DEFINITIONS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_GLOBS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE ${TS_WARNINGS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_compile_definitions(${name} PUBLIC ${arg_DEFINITIONS})
endfunction()

# ts_add_program(NAME SOURCES ... LINKS TARGETS ...)
function(ts_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE ${TS_WARNINGS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

# ts_compile_by_folder(TARGET)
# Compiles the target's sources one folder at a time (a unity build grouped by folder). The files of a
# folder share most of their headers (the tests their fixtures too), so one compiler run per folder
# does the common work once: the game and its tests build in about 60% of the CPU time, which is what
# a two-core machine waits for. Names private to a file must then differ within its folder. Turn it
# off while editing one file over and over: the compiler then takes that file alone.
option(TS_COMPILE_BY_FOLDER "Compile the game library and the tests one folder at a time" ON)
function(ts_compile_by_folder target)
    if(NOT TS_COMPILE_BY_FOLDER)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH group ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()
