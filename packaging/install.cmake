# Installing Cruciverbe as a desktop program (cmake --install), and its Debian package
# (cpack -G DEB, from a build with CRUCIVERBE_SYSTEM_INSTALL=ON).
option(CRUCIVERBE_SYSTEM_INSTALL
       "Keep each user's progress file in that user's data directory, for an install the users cannot write"
       OFF)
include(GNUInstallDirs)
if(CRUCIVERBE_SYSTEM_INSTALL)
    # Debian keeps the programs of its games section in /usr/games, on every user's PATH.
    set(CRUCIVERBE_EXECUTABLE_DIR games)
else()
    set(CRUCIVERBE_EXECUTABLE_DIR ${CMAKE_INSTALL_BINDIR})
endif()

# One reverse-DNS name for the menu entry, the icon, the metadata and the window.
set(CRUCIVERBE_APP_ID fr.cruciverbe.Cruciverbe)

# Where the grids, the help file and the word list are installed: the program's directory
# once installed. The executable finds that directory from its own.
set(CRUCIVERBE_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/cruciverbe)
cmake_path(ABSOLUTE_PATH CRUCIVERBE_EXECUTABLE_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE full_executable_dir)
file(RELATIVE_PATH CRUCIVERBE_DATA_FROM_EXECUTABLE ${full_executable_dir} ${CMAKE_INSTALL_FULL_DATADIR}/cruciverbe)
set(paths_definitions CRUCIVERBE_DATA_FROM_EXECUTABLE="${CRUCIVERBE_DATA_FROM_EXECUTABLE}")
if(CRUCIVERBE_SYSTEM_INSTALL)
    list(APPEND paths_definitions CRUCIVERBE_SYSTEM_INSTALL)
endif()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/grid/program_paths.cpp TARGET_DIRECTORY cruciverbe_grid
             APPEND PROPERTY COMPILE_DEFINITIONS ${paths_definitions})
target_compile_definitions(cruciverbe PRIVATE CRUCIVERBE_APP_ID="${CRUCIVERBE_APP_ID}")

# Linked against system libraries only: no run-time search path in the installed executable.
set_target_properties(cruciverbe PROPERTIES INSTALL_RPATH "")
install(TARGETS cruciverbe RUNTIME DESTINATION ${CRUCIVERBE_EXECUTABLE_DIR})
install(FILES ${CRUCIVERBE_GRIDS} ${CRUCIVERBE_HELP} DESTINATION ${CRUCIVERBE_INSTALL_DIR})

# The desktop's view of the program: menu entry, icon (the window's own), metadata, manual.
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/desktop_entry.cmake @ONLY)
install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/packaging/desktop_entry.cmake)
install(FILES ${PROJECT_SOURCE_DIR}/resources/window_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${CRUCIVERBE_APP_ID}.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${CRUCIVERBE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The grid file types, so that the file manager opens "*.grd" and "*.ipuz" with the program.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${CRUCIVERBE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${CRUCIVERBE_APP_ID}.xml)

# The manual and the changelog go compressed to the utmost and without a time stamp, as
# Debian wants them.
set(compressed)
foreach(name cruciverbe.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_CURRENT_LIST_DIR}/${name}
                ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${name}
        VERBATIM)
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
endforeach()
add_custom_target(cruciverbe_compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/cruciverbe.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cruciverbe)
if(CRUCIVERBE_SYSTEM_INSTALL)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME cruciverbe)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cruciverbe)
set(CPACK_PACKAGE_VENDOR "the Cruciverbe developers")
set(CPACK_PACKAGE_CONTACT "Cruciverbe developers <maintainers@users.noreply.c-seed-472e5bb0.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword puzzles on French grids of 14 x 14 squares")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Cruciverbe opens French crossword grids of 14 rows and 14 columns, with their\n"
    "black squares and their across and down clues, and lets you solve them with the\n"
    "keyboard: the cursor moves on by itself over the black squares. A full grid is\n"
    "checked against its answers, wrong letters showing in red; a grid in progress\n"
    "is saved for each user and taken up again later. Authors can create new grids.\n"
    "Sample grids come with it. The program speaks French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install then runs with the final prefix (and DESTDIR), which the menu entry records.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but loaded: the X11 platform plug-in (without it the program cannot start) and
# Qt's French texts for its own buttons, and the URW fonts the layout was drawn with (it fits
# DejaVu too, a fresh system's only sans font).
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_options.cmake.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/cpack_options.cmake)
include(CPack)
