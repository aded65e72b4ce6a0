# The flags of daybook_flags, the project's own code: warnings, the debug
# builds' optimisation, the fuzzers' coverage, hardening, the portable
# readers and the sanitizers, in that order on the command line.
target_compile_features(daybook_flags INTERFACE cxx_std_20)
target_compile_options(daybook_flags INTERFACE -Wall -Wextra -Wpedantic)
# -Wpsabi warns of calls that pass a vector of 32 bytes between functions
# built without AVX, because compilers before GCC 4.6 passed them another
# way. The readers' lanes are such vectors, and the whole program is built
# by one compiler, so no call can differ. A call between a function built
# for AVX and one built without it is another matter, and clang rejects it.
target_compile_options(daybook_flags INTERFACE -Wno-psabi)
target_compile_definitions(daybook_flags INTERFACE
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
# Debug builds are optimised a little, keeping their assertions: unoptimised,
# the readers' lanes and the tests that try them on every line of a format
# at every offset took most of a quick round (the dev test suite ran 16 to
# 25 s on 4 cores, and 4 to 4.5 s at -O1; the build took a sixth more).
# -Og, made for debugging, is not an option: there GCC 12 refuses to inline
# an always_inline reader that is passed by pointer.
target_compile_options(daybook_flags INTERFACE $<$<CONFIG:Debug>:-O1>)
if(DAYBOOK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DAYBOOK_FUZZ needs clang++ for libFuzzer")
  endif()
  # Coverage feedback for the library; the targets link the fuzzer itself.
  target_compile_options(daybook_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
# What dpkg-buildflags gives with hardening=+all, and -fcf-protection:
# fortified libc calls, stack protector, relocations read-only and bound at
# start-up, and position-independent code, which the compilers build by
# default. The fortified calls need optimisation, so the release preset sets
# this. The build folder's path stays out of the binary, which is then the
# same wherever it is built.
if(DAYBOOK_HARDEN)
  target_compile_options(daybook_flags INTERFACE
    -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
    -Wformat -Werror=format-security -fcf-protection
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
  target_link_options(daybook_flags INTERFACE -pie -Wl,-z,relro -Wl,-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
# The readers of other processors, built and tested on this one.
if(DAYBOOK_PORTABLE)
  target_compile_definitions(daybook_flags INTERFACE DAYBOOK_PORTABLE)
endif()
if(DAYBOOK_SANITIZE)
  target_compile_options(daybook_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(daybook_flags INTERFACE -fsanitize=address,undefined)
  # Under its sanitizers GCC 12 takes values in libstdc++'s std::regex, which
  # a test compiles, for uninitialised, and GCC's manual advises against
  # -Werror with them: the warning is left to the builds without.
  target_compile_options(daybook_flags INTERFACE
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
