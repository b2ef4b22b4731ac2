# What `cmake --install` puts in a prefix, and the Debian package CPack makes of it:
#   bin/                      the program, the three tools for writing one's own files and the
#                             window that imports routes from a published timetable feed
#   share/tvn-30/samples/     sample routes, announcement files, chimes and ticket plug-ins
#   share/applications/       the desktop entries: the program's, which starts it in the samples
#                             folder, and the import window's
#   share/icons/hicolor/      the icon at every size it is drawn at
#   share/metainfo/           the metadata software centres read
#   share/doc/tvn-30/         the README and the pages on writing one's own files
include(GNUInstallDirs)

set(TVN_APP_ID org.tovanel.tvn30)
set(TVN_IMPORT_ID ${TVN_APP_ID}.import)
set(TVN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tvn-30)

install(TARGETS TVN-30 hy3conv tvn-plgcheck tvn-import tvn-yomi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A settings file the program left in samples/ when it ran there is a user's, not a sample.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/samples/ DESTINATION ${TVN_DATA_DIR}/samples PATTERN "*.in4" EXCLUDE)

foreach(size IN ITEMS 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/tvn-30-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TVN_APP_ID}.png)
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/${TVN_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${TVN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${TVN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entries name the programs and the samples by their full paths, which only the
# install knows (`--prefix` may differ from the configured one): they are written there.
foreach(entry IN ITEMS "${TVN_APP_ID};TVN-30" "${TVN_IMPORT_ID};tvn-import")
  list(GET entry 0 entry_id)
  list(GET entry 1 entry_program)
  install(CODE "
    set(TVN_APP_ID ${TVN_APP_ID})
    set(TVN_ENTRY_ID ${entry_id})
    set(TVN_PROGRAM ${entry_program})
    set(TVN_TEMPLATE \"${CMAKE_SOURCE_DIR}/assets/desktop/${entry_id}.desktop.in\")
    set(TVN_BIN_DIR \"${CMAKE_INSTALL_BINDIR}\")
    set(TVN_SAMPLES_DIR \"${TVN_DATA_DIR}/samples\")
    set(TVN_APPS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
    include(\"${CMAKE_SOURCE_DIR}/cmake/WriteDesktopEntry.cmake\")
  ")
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tvn-30)
if(EXISTS ${CMAKE_SOURCE_DIR}/docs)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tvn-30)
endif()

set(CPACK_PACKAGE_NAME tvn-30)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fare board simulator of a route bus with numbered boarding tickets")
set(CPACK_PACKAGE_DESCRIPTION
  "At every stop the board shows, under each ticket number, the fare its holder pays there. Comes with sample routes, announcement files and ticket plug-ins, and the tools to write one's own.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovanel developers <tovanel@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The linked libraries come from the binaries. What the program finds at run time is named
# here: its data, and the libraries it opens at first use (sound, speech, barcodes), which no
# binary names; tests/tools/CheckPackageDepends.cmake holds this list to their sonames, which the
# build reads from the libraries it found (cmake/LibrarySoname.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-ipafont-mincho, fonts-mplus, timgm6mb-soundfont, mecab-ipadic-utf8, espeak-ng-data, kanjidic, qt6-translations-l10n, libfluidsynth3, libsndfile1, libmpg123-0, libasound2, libmecab2, libespeak-ng1, libzint2.11")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
