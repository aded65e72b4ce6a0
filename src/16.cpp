// Day 16 has no solver yet.
#include "days.hpp"

void daybook::day16() { run_placeholder(16); }
