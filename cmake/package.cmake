# Packaging: `cpack -G DEB` in a build folder makes a Debian package. Its
# least C library, for the packed relocations, comes with the program's
# link options (cmake/program-link.cmake); dpkg-shlibdeps adds the rest.
set(DAYBOOK_MAINTAINER "daybook maintainers <maintainers@daybook.invalid>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME daybook)
set(CPACK_PACKAGE_VENDOR "daybook")
set(CPACK_PACKAGE_CONTACT "${DAYBOOK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Console program that prompts for a puzzle day, reads input/NN and\n prints the day's answers, one integer a line.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
# cpack reads this when it starts: without SOURCE_DATE_EPOCH of its own, the
# archive's times are the release date, not the time of the build.
configure_file(cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-options.cmake)
include(CPack)
