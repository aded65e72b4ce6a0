// Day 14 has no solver yet.
#include "days.hpp"

void daybook::day14() { run_placeholder(14); }
