#pragma once

#include "game/board.h"

// The winner of the first complete line, read the way the computer game reads its cells:
// the rows and then the columns by counting crosses and circles along each, then the
// falling and the rising diagonal by comparing their ends with the centre.
// Mark::None when no line is complete.
Mark checkLines(const Board &board);
