/*
 * Finds the empty cell of the first line that holds a mark twice.
 */
#include "players/thirdcell.h"

#include <algorithm>

namespace players {

std::optional<int> thirdCell(const rules::Board &board, rules::Mark mark)
{
    for (const rules::WinLine &line : rules::winLines) {
        const auto holds = [&](rules::Mark m) {
            return std::count_if(line.begin(), line.end(), [&](int cell) { return board[cell] == m; });
        };
        // With "X" in 0 and 1, line {0, 1, 2} yields 2 if that cell is empty and is passed over if
        // it holds "O".
        if (holds(mark) == 2 && holds(rules::Mark::None) == 1)
            return *std::find_if(line.begin(), line.end(), [&](int cell) { return board[cell] == rules::Mark::None; });
    }
    return std::nullopt;
}

} // namespace players
