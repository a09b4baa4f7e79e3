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

# The manual page is the program's own --help with what pelko.h2m adds; the changelog, the metainfo and the manual page
# are dated by the last commit. Made at every build, they are rewritten only when they change.
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(package_docs ${package_dir}/changelog.gz ${package_dir}/pelko.6.gz ${package_dir}/org.pelko.pelko.metainfo.xml
    ${package_dir}/source-date-epoch ${package_dir}/source-commit)
find_program(HELP2MAN help2man REQUIRED)
find_program(GIT git)
add_custom_target(pelko_package_docs ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DOUT=${package_dir} -DVERSION=${PROJECT_VERSION}
        -DMAINTAINER=${PELKO_MAINTAINER} -DGIT=${GIT} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:pelko>
        -P ${PROJECT_SOURCE_DIR}/cmake/PackageDocs.cmake
    BYPRODUCTS ${package_docs}
    COMMENT "Writing the changelog, the metainfo and the manual page"
    VERBATIM)
add_dependencies(pelko_package_docs pelko)
install(FILES ${package_dir}/pelko.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${package_dir}/org.pelko.pelko.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/copyright ${package_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelko)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME pelko)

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
# The package's files are dated by the release, unless SOURCE_DATE_EPOCH says otherwise.
set(CPACK_PELKO_SOURCE_DATE_EPOCH_FILE ${package_dir}/source-date-epoch)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackDate.cmake)
include(CPack)
