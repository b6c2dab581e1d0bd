/*
 * Finds winning and blocking cells alike, depending on the mark passed.
 */
#include "players/thirdcell.h"

#include <algorithm>

std::optional<int> thirdCell(const Board &board, Mark mark)
{
    for (const WinLine &line : winLines) {
        const auto holds = [&](Mark m) {
            return std::count_if(line.begin(), line.end(), [&](int cell) { return board[cell] == m; });
        };
        // Two plus one fills the line, so the search below always succeeds: "O.O" on top gives
        // cell 1.
        if (holds(mark) == 2 && holds(Mark::None) == 1)
            return *std::find_if(line.begin(), line.end(), [&](int cell) { return board[cell] == Mark::None; });
    }
    return std::nullopt;
}
