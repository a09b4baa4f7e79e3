# `cmake --install` lays the game out as it runs from the build: the program in bin/, its data in share/pelko/.
include(GNUInstallDirs)

install(TARGETS pelko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

# `cpack -G DEB` in a build folder makes the Debian package.
set(CPACK_PACKAGE_NAME pelko)
set(CPACK_PACKAGE_VENDOR "The Pelko developers")
set(CPACK_PACKAGE_CONTACT "The Pelko developers <pelko@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pelko)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A 9x9 board, one shared rack, letters that change owner, first to 25 points, in six languages.")
# The libraries that the program links are found by dpkg-shlibdeps; what Qt loads at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qt6-qpa-plugins, libqt6svg6, fonts-quicksand")
include(CPack)
