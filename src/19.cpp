// Day 19 has no solver yet.
#include "days.hpp"

void daybook::day19() { run_placeholder(19); }
