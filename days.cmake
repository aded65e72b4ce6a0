# The days that have a solver, in two digits. `tools/new-day N` adds one;
# every other day prints its not-implemented notice. The tests, the fuzz
# targets and the manual page follow this list.
set(DAYBOOK_SOLVED_DAYS 01 02)
