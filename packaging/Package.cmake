# Where a system-wide install puts things, and the Debian package that `cpack -G DEB` makes
# from a build configured with the prefix /usr.

# Debian keeps games and their tools in /usr/games; every other prefix (~/.local, /usr/local)
# gets bin/.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (games under the prefix /usr)")
endif()
include(GNUInstallDirs)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gridmoor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gridmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Gridmoor developers")
set(CPACK_PACKAGE_CONTACT "The Gridmoor developers <gridmoor@users.noreply.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "crosses and circles on a large grid, against a friend or the computer")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Two players take turns placing crosses and circles on a grid of 16 to 32\n"
       "rows and 16 to 64 columns; whoever first has an unbroken line of 4 to 8\n"
       "tiles wins. Either seat can be a person or one of three computer levels,\n"
       "COM1, COM2 and a strong level, which also give hints and can play each\n"
       "other.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Dependencies from the libraries the programs link, by dpkg-shlibdeps (dpkg-dev, file).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
