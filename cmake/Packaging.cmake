# `cmake --install` lays the game out as it runs from the build: the program in games/, beside share/, where it
# finds its data in share/pelko/.
include(GNUInstallDirs)

# Whoever distributes the package answers for it: the default address is nobody's.
set(PELKO_DEFAULT_MAINTAINER "The Pelko developers <pelko@localhost>")
set(PELKO_MAINTAINER "${PELKO_DEFAULT_MAINTAINER}" CACHE STRING "The name and address of the package's maintainer")

install(TARGETS pelko RUNTIME DESTINATION games)

# What the build makes (settings, dictionaries, texts, the device list) ...
install(DIRECTORY ${PELKO_PACKAGED_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pelko
    PATTERN ".made" EXCLUDE
    PATTERN "art" EXCLUDE
    PATTERN "pages" EXCLUDE
    PATTERN "scenes" EXCLUDE
    PATTERN "sounds" EXCLUDE)
# ... and what it links from the sources.
foreach(folder art pages scenes sounds)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/pelko)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/pelko.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/pelko.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page is the program's own --help; the changelog dates the release as the build does (SOURCE_DATE_EPOCH).
set(package_dir ${CMAKE_BINARY_DIR}/package)
string(TIMESTAMP PELKO_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/assets/package/changelog.in ${package_dir}/changelog @ONLY)
find_program(HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT ${package_dir}/pelko.6.gz ${package_dir}/changelog.gz
    COMMAND ${HELP2MAN} --section 6 --no-info --name "word duel against the computer" --output pelko.6
        $<TARGET_FILE:pelko>
    COMMAND gzip -9nf pelko.6
    COMMAND gzip -9nkf changelog
    DEPENDS pelko ${package_dir}/changelog
    WORKING_DIRECTORY ${package_dir}
    COMMENT "Writing the manual page")
add_custom_target(pelko_package_docs ALL DEPENDS ${package_dir}/pelko.6.gz ${package_dir}/changelog.gz)
install(FILES ${package_dir}/pelko.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/copyright ${package_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelko)

# `cpack -G DEB` in a build folder makes the Debian package.
set(CPACK_PACKAGE_NAME pelko)
set(CPACK_PACKAGE_VENDOR "The Pelko developers")
set(CPACK_PACKAGE_CONTACT "${PELKO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word duel against the computer")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pelko)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION "A 9x9 board, one shared rack, letters that change owner, first to 25 points,
in six languages.")
set(CPACK_STRIP_FILES ON)
# The libraries that the program links are found by dpkg-shlibdeps; what Qt loads at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qt6-qpa-plugins, libqt6svg6, fonts-quicksand")
include(CPack)
