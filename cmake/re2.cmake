# daybook_re2, the RE2 that daybook_lib links.
#
# Text patterns: RE2, for any day (#include <re2/re2.h>), which matches in
# time linear in the text and does not recurse once a character as
# std::regex does (README, "Adding a day"). Debian 12's libre2-dev describes
# itself to pkg-config alone. Where its archive is installed, as Debian's
# is, everything links that, as the program links libstdc++: a shared
# libre2 would load the shared libstdc++ beside the one linked in, and the
# dynamic loader's work that linking it in saved. The linker takes from the
# archive only what a day calls, so the program without such a day is the
# same as before.
find_package(PkgConfig REQUIRED)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_get_variable(re2_libdir re2 libdir)
find_library(DAYBOOK_RE2_ARCHIVE NAMES libre2.a
             PATHS ${re2_libdir} NO_DEFAULT_PATH)
add_library(daybook_re2 INTERFACE)
if(DAYBOOK_RE2_ARCHIVE)
  find_package(Threads REQUIRED)
  target_include_directories(daybook_re2 SYSTEM INTERFACE ${RE2_INCLUDE_DIRS})
  target_link_libraries(daybook_re2 INTERFACE ${DAYBOOK_RE2_ARCHIVE}
                                              Threads::Threads)
else()
  target_link_libraries(daybook_re2 INTERFACE PkgConfig::RE2)
endif()
