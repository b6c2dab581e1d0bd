#pragma once

#include "game/rules/board.h"

#include <optional>

namespace players {

// The empty cell of the first line, in the order of winLines, that holds two of
// `mark` and one empty cell; none when no line qualifies.
std::optional<int> thirdCell(const rules::Board &board, rules::Mark mark);

} // namespace players
