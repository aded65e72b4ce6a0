// The whole toolkit of a day in one include: the contract of a day with
// its readers and answers (daybook.hpp), points and directions
// (point.hpp), grids (grid.hpp), pictures of grids (picture.hpp), hash
// sets and maps (sets.hpp), arithmetic (arithmetic.hpp), the matches of
// text patterns (patterns.hpp) and more readers of a text's parts
// (parts.hpp).
#pragma once

#include "arithmetic.hpp"
#include "daybook.hpp"
#include "grid.hpp"
#include "parts.hpp"
#include "patterns.hpp"
#include "picture.hpp"
#include "point.hpp"
#include "sets.hpp"
