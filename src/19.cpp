// Day 19 has no solver yet.
#include "daybook.hpp"

void daybook::day19() { run_placeholder(19); }
