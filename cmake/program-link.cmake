# How the program, daybook, links: libstdc++ linked in, only the sections it
# reaches, its relative relocations packed; and the C library that the
# package then depends on (CPACK_DEBIAN_PACKAGE_DEPENDS).
#
# Start-up is the whole cost of a run at a puzzle's size, and most of it was
# the dynamic loader's work on libstdc++: linked in, a run on 1,000 lines
# took 1.0 ms instead of 1.8 ms (`cat` of the same file: 1.1 ms). The C
# library stays shared. The sanitizers bring runtimes of their own.
if(NOT DAYBOOK_SANITIZE)
  target_link_options(daybook PRIVATE -static-libstdc++ -static-libgcc)
  # What the archives bring costs the loader at every start: each pointer in
  # their data is a relative relocation of the PIE, and each C library
  # function they call a symbol bound before main (-z now). A day that calls
  # RE2 brings, through RE2's logging to a std::ostringstream, libstdc++'s
  # whole locale, its facets for char and wchar_t: 2,846 more relocations,
  # 57 more symbols and 76,000 more instructions on a run of any day, all but
  # a few hundred of them the loader's (README, "Adding a day"). The linker
  # keeps only the sections that are reached (libstdc++'s archive has one
  # for each function), and packs the relative relocations into a bitmap
  # (DT_RELR, C library 2.36 on), which the loader applies in fewer
  # instructions: 55,500 more with such a day, and 6,800 fewer without.
  target_link_options(daybook PRIVATE -Wl,--gc-sections)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs
                    DAYBOOK_LINKER_PACKS_RELOCATIONS)
  if(DAYBOOK_LINKER_PACKS_RELOCATIONS)
    target_link_options(daybook PRIVATE -Wl,-z,pack-relative-relocs)
    # The loader must read the bitmap (version GLIBC_ABI_DT_RELR), which
    # dpkg-shlibdeps leaves out: it counts the versions of the symbols that
    # the program binds, 2.35 at most.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.36)")
  endif()
endif()
