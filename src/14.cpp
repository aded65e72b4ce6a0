// Day 14 has no solver yet.
#include "daybook.hpp"

void daybook::day14() { run_placeholder(14); }
