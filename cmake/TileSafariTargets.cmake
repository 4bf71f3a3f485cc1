# Helpers that turn source folders into targets, so adding a file never needs an edit here.

# Warnings are errors where the tests run (the dev preset, and so CI). GCC 12's optimiser reports
# false string overflows at -O3, which must not stop a player's release build.
option(TS_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
set(TS_WARNINGS -Wall -Wextra -Wpedantic)
if(TS_WARNINGS_AS_ERRORS)
    list(APPEND TS_WARNINGS -Werror)
endif()

# ts_add_layer(NAME GLOBS ... [EXCLUDE FILES ...] [LINKS TARGETS ...] [DEFINITIONS ...])
# A static library of every matching .cpp. While a layer has no sources yet it is an empty
# interface library, so whatever links it still builds; CONFIGURE_DEPENDS turns it into a real
# library on the first build after a source appears.
function(ts_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "GLOBS;EXCLUDE;LINKS;DEFINITIONS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_GLOBS})
    if(arg_EXCLUDE)
        list(REMOVE_ITEM sources ${arg_EXCLUDE})
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_compile_options(${name} PRIVATE ${TS_WARNINGS})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} ${scope} ${arg_LINKS})
    target_compile_definitions(${name} ${scope} ${arg_DEFINITIONS})
endfunction()

# ts_add_program(NAME SOURCES ... LINKS TARGETS ...)
function(ts_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_compile_options(${name} PRIVATE ${TS_WARNINGS})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()
