// The whole toolkit of a day in one include: the contract of a day with
// its readers and answers (daybook.hpp), points and directions
// (point.hpp), grids (grid.hpp), pictures of grids (picture.hpp), hash
// sets and maps (sets.hpp), arithmetic (arithmetic.hpp), the matches of
// text patterns (patterns.hpp), more readers of a text's parts
// (parts.hpp), searches over states (search.hpp), the states on their
// cheapest paths (search_paths.hpp) and the dense indices of a grid's
// states (search_indices.hpp), graphs of named nodes (graph.hpp)
// and counters (counter.hpp).
#pragma once

#include "arithmetic.hpp"
#include "counter.hpp"
#include "daybook.hpp"
#include "graph.hpp"
#include "grid.hpp"
#include "parts.hpp"
#include "patterns.hpp"
#include "picture.hpp"
#include "point.hpp"
#include "search.hpp"
#include "search_indices.hpp"
#include "search_paths.hpp"
#include "sets.hpp"
