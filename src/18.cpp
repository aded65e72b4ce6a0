// Day 18 has no solver yet.
#include "days.hpp"

void daybook::day18() { run_placeholder(18); }
