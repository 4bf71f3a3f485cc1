# The desktop game as a Debian package (CPack, made by scripts/package from the release build):
#   /usr/games/tilesafari                     the program, which finds its resources from its own place
#   /usr/share/tilesafari/resources/          the built resources (tools/assets/build)
#   /usr/share/applications/, metainfo/       the desktop entry and the AppStream entry
#   /usr/share/icons/hicolor/NxN/apps/        the icon at 64, 128, 256 and 512 px (scripts/web/appicon.py)
#   /usr/share/man/man6/tilesafari.6.gz       the manual page, its options from README.md's table
#   /usr/share/doc/tilesafari/                the copyright file and the changelog

# The game's site, where the web bundle is put online: the AppStream entry's home page, and its
# screenshots, which the bundle carries (scripts/web/bundle).
set(TS_HOMEPAGE "https://tilesafari.example/")
set(TS_APP_ID com.tilesafari.game)
set(TS_ICON_SIZES 64 128 256 512)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${CMAKE_BINARY_DIR}/packaging)

# ts_release_date(CHANGELOG VARIABLE): the date (YYYY-MM-DD) of the changelog's newest entry, which
# must be this version's.
function(ts_release_date changelog variable)
    file(STRINGS ${changelog} lines)
    list(GET lines 0 newest_entry)
    if(NOT newest_entry MATCHES "^tilesafari \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "${changelog}: the newest entry is not ${PROJECT_VERSION}, the project's version: add one")
    endif()
    list(FILTER lines INCLUDE REGEX "^ -- ")
    list(GET lines 0 trailer)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        list(FIND months ${CMAKE_MATCH_2} month)
        set(year ${CMAKE_MATCH_3})
    endif()
    if(NOT DEFINED month OR month EQUAL -1)
        message(FATAL_ERROR "${changelog}: no date in \"${trailer}\"")
    endif()
    math(EXPR month "${month} + 1")
    string(LENGTH ${month} digits)
    if(digits EQUAL 1)
        set(month 0${month})
    endif()
    set(${variable} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
ts_release_date(${packaging}/changelog TS_RELEASE_DATE)

configure_file(${packaging}/${TS_APP_ID}.metainfo.xml.in ${made}/${TS_APP_ID}.metainfo.xml @ONLY)

set(icons)
foreach(size IN LISTS TS_ICON_SIZES)
    list(APPEND icons ${made}/icons/${size}/${TS_APP_ID}.png)
    add_custom_command(OUTPUT ${made}/icons/${size}/${TS_APP_ID}.png
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/web/appicon.py ${TS_RESOURCES_DIR} ${size} ${made}/icons/${size}/${TS_APP_ID}.png
        DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/appicon.py ${TS_RESOURCES_DIR}/Animal/69.png
                ${TS_RESOURCES_DIR}/BackgroundUnit/0.png
        VERBATIM)
endforeach()
add_custom_command(OUTPUT ${made}/tilesafari.6.gz
    COMMAND ${packaging}/manpage ${packaging}/tilesafari.6.in ${PROJECT_SOURCE_DIR}/README.md
            ${PROJECT_VERSION} ${TS_RELEASE_DATE} ${made}/tilesafari.6.gz
    DEPENDS ${packaging}/manpage ${packaging}/tilesafari.6.in ${PROJECT_SOURCE_DIR}/README.md
    VERBATIM)
add_custom_command(OUTPUT ${made}/changelog.gz
    COMMAND gzip -9nc ${packaging}/changelog > ${made}/changelog.gz
    DEPENDS ${packaging}/changelog)
add_custom_target(tilesafari_package_files ALL DEPENDS ${icons} ${made}/tilesafari.6.gz ${made}/changelog.gz)

# Installing (and so cpack) needs only what it installs, which scripts/package builds: not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
install(TARGETS tilesafari RUNTIME DESTINATION games)
install(DIRECTORY ${TS_RESOURCES_DIR}/ DESTINATION share/tilesafari/resources PATTERN ".*" EXCLUDE)
install(FILES ${packaging}/${TS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${made}/${TS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size IN LISTS TS_ICON_SIZES)
    install(FILES ${made}/icons/${size}/${TS_APP_ID}.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${made}/tilesafari.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/copyright ${made}/changelog.gz DESTINATION share/doc/tilesafari)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilesafari)
set(CPACK_PACKAGE_VENDOR "The Tile Safari developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching puzzle game with stacked animal tiles")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Animal tiles lie in up to six stacked layers; a tap sends a free tile into a\n"
    "seven-slot tray, and three tiles of one animal there vanish. Clear the board\n"
    "to win the level. Five modes: Classic (200 designed levels), Travel (the\n"
    "levels on a road map of 27 countries), Hard, Endless (rising lines of tiles)\n"
    "and Zumbla (a winding chain of tiles).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tile Safari developers <developers@tilesafari.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TS_HOMEPAGE})
# SDL's companions are opened by soname on first use (platform/sdl/SdlCompanions), so they are named
# here, each from the version that has every function the game opens (TTF_SetFontWrappedAlign: 2.20;
# Mix_LoadWAV as a function: 2.6); dpkg-shlibdeps adds what the program links (SDL2, the C++ runtime).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-image-2.0-0 (>= 2.0.0), libsdl2-ttf-2.0-0 (>= 2.20.0), libsdl2-mixer-2.0-0 (>= 2.6.0)")
configure_file(${PROJECT_SOURCE_DIR}/cmake/TileSafariDepends.cmake.in ${made}/depends.cmake.in @ONLY)
file(GENERATE OUTPUT ${made}/depends.cmake INPUT ${made}/depends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${made}/depends.cmake)
include(CPack)
