# Abseil's hash tables, for the days' sets and maps (src/sets.hpp). Debian's
# package configures its targets with the shared libraries; the static ones
# beside them are linked instead, so that the program stays one file that
# needs only the C library: no start-up spent loading Abseil's libraries,
# and no dependency of the package on them.
find_package(absl CONFIG REQUIRED)
get_directory_property(imported_targets IMPORTED_TARGETS)
foreach(target IN LISTS imported_targets)
  if(NOT target MATCHES "^absl::")
    continue()
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "SHARED_LIBRARY")
    continue()
  endif()
  get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
  foreach(configuration IN LISTS configurations)
    get_target_property(shared ${target} IMPORTED_LOCATION_${configuration})
    string(REGEX REPLACE "\\.so(\\.[0-9]+)*$" ".a" archive "${shared}")
    if(NOT EXISTS "${archive}")
      message(FATAL_ERROR "${target}: no static library beside ${shared}")
    endif()
    set_target_properties(${target} PROPERTIES
      IMPORTED_LOCATION_${configuration} "${archive}")
  endforeach()
endforeach()
