// The whole toolkit of a day in one include: the contract of a day and its
// readers (daybook.hpp), points and grids (grid.hpp), hash sets and maps
// (sets.hpp), searches over states (search.hpp), graphs of named nodes
// (graph.hpp) and counters (counter.hpp).
#pragma once

#include "counter.hpp"
#include "daybook.hpp"
#include "graph.hpp"
#include "grid.hpp"
#include "search.hpp"
#include "sets.hpp"
