// Day 13 has no solver yet.
#include "days.hpp"

void daybook::day13() { run_placeholder(13); }
