#include "versus/resultcheck.h"

#include <cstdint>

namespace {

// Three cells from `first`, `step` apart; a mark wins as soon as its counter reaches 3.
Mark countAlong(const Board &board, int first, int step)
{
    std::uint8_t crosses = 0;
    std::uint8_t circles = 0;
    for (int k = 0; k < 3; ++k) {
        const Mark mark = board[first + k * step];
        if (mark == Mark::Cross)
            ++crosses;
        if (mark == Mark::Circle)
            ++circles;
        if (crosses == 3)
            return Mark::Cross;
        if (circles == 3)
            return Mark::Circle;
    }
    return Mark::None;
}

// Three equal cells through the centre; three empty cells are equal too, and win nothing.
Mark throughCentre(const Board &board, int end, int otherEnd)
{
    const Mark centre = board[4];
    return board[end] == centre && board[otherEnd] == centre ? centre : Mark::None;
}

} // namespace

Mark checkLines(const Board &board)
{
    for (int row = 0; row < 3; ++row) {
        if (const Mark winner = countAlong(board, row * 3, 1); winner != Mark::None)
            return winner;
    }
    for (int column = 0; column < 3; ++column) {
        if (const Mark winner = countAlong(board, column, 3); winner != Mark::None)
            return winner;
    }
    if (const Mark winner = throughCentre(board, 0, 8); winner != Mark::None)
        return winner;
    return throughCentre(board, 2, 6);
}
