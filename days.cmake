# The days that have a solver, in two digits. `tools/new-day N` adds one;
# every other day prints its not-implemented notice. The tests, the fuzz
# targets and the manual page follow this list.
set(DAYBOOK_SOLVED_DAYS 01 02)
# The solved days whose inputs have a fast reader beside the exact one
# (src/fast_reading.hpp): each has solve_dayNN_at, its answers with the
# readers of a named processor level, which the fuzz targets compare with
# the day's reference at every level the processor runs. A day joins this
# list with its reader; tools/new-day leaves it as it is.
set(DAYBOOK_FAST_READING_DAYS 01 02)
