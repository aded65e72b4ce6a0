// Day 13 has no solver yet.
#include "daybook.hpp"

void daybook::day13() { run_placeholder(13); }
