# Installation: the program, its manual page (which carries the version and
# the date, and is installed compressed as Debian asks), the licence and the
# change log.
include(GNUInstallDirs)
configure_file(man/daybook.1.in daybook.1 @ONLY)
# The licence as Debian's machine-readable copyright file, whose licence text
# is indented by one blank with "." for an empty line.
file(READ LICENSE licence_text)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence_text "${licence_text}")
string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: daybook

Files: *
Copyright: 2026 daybook maintainers
License: Expat
 ${licence_text}
")
find_program(GZIP gzip REQUIRED)
# -n leaves the name and time stamp out, so the same page compresses to the
# same bytes on every build.
add_custom_command(
  OUTPUT daybook.1.gz changelog.gz
  COMMAND ${GZIP} -9nc daybook.1 > daybook.1.gz
  COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/CHANGELOG > changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/daybook.1 CHANGELOG
  COMMENT "Compressing the manual page and the change log")
add_custom_target(compressed_docs ALL
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/daybook.1.gz
          ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(TARGETS daybook RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The installed program is stripped as Debian strips it: symbols, and the
# compilers' .comment and .note sections, which nothing reads at run time.
find_program(DAYBOOK_STRIP NAMES strip REQUIRED)
install(CODE "
  set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/daybook\")
  execute_process(COMMAND ${DAYBOOK_STRIP} --remove-section=.comment
                          --remove-section=.note \"\${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/daybook.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME daybook)
