/*
 * Picks cells without placing anything. The levels chain: high looks for a win and falls back on
 * medium, which looks for a block and falls back on drawing.
 */
#include "players/machineplayers.h"

#include "players/thirdcell.h"

namespace {

std::optional<int> drawnEmptyCell(FractionSource &fractions, const BoardAfterEvents &afterEvents)
{
    for (;;) {
        const std::optional<Board> board = afterEvents();
        // The draw precedes the check, so a move that gives up still uses one fraction.
        const int cell = drawCell(fractions);
        if (!board || isFull(*board))
            return std::nullopt;
        if ((*board)[cell] == Mark::None)
            return cell;
    }
}

} // namespace

std::optional<int> lowMove(const Board &board, FractionSource &fractions, const BoardAfterEvents &)
{
    // On a full board the loop below would never end.
    if (isFull(board))
        return std::nullopt;
    int cell = drawCell(fractions);
    while (board[cell] != Mark::None)
        cell = drawCell(fractions);
    return cell;
}

std::optional<int> mediumMove(const Board &board, FractionSource &fractions, const BoardAfterEvents &afterEvents)
{
    // The optional is tested, not the index, so cell 0 counts as found.
    if (const std::optional<int> block = thirdCell(board, Mark::Circle))
        return block;
    return drawnEmptyCell(fractions, afterEvents);
}

std::optional<int> highMove(const Board &board, FractionSource &fractions, const BoardAfterEvents &afterEvents)
{
    if (const std::optional<int> win = thirdCell(board, Mark::Cross))
        return win;
    return mediumMove(board, fractions, afterEvents);
}
