// Day 18 has no solver yet.
#include "daybook.hpp"

void daybook::day18() { run_placeholder(18); }
