#pragma once

#include "game/rules/board.h"

#include <optional>

// The empty cell of the first line, in the order of winLines, that holds two of
// `mark` and one empty cell; none when no line qualifies.
std::optional<int> thirdCell(const Board &board, Mark mark);
