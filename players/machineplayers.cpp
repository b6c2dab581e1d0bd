/*
 * Picks the cell for the computer's "X" and leaves placing it to the caller. highMove looks for
 * its own win and then hands over to mediumMove, which looks for a block and then draws; lowMove
 * just draws. The draws of mediumMove let events run first, so each is judged on a fresh board.
 */
#include "players/machineplayers.h"

#include "players/thirdcell.h"

namespace players {

namespace {

std::optional<int> drawnEmptyCell(FractionSource &fractions, const BoardAfterEvents &afterEvents)
{
    for (;;) {
        const std::optional<rules::Board> board = afterEvents();
        // The draw comes before the test for giving up, so an abandoned move still uses up one
        // fraction.
        const int cell = drawCell(fractions);
        if (!board || rules::isFull(*board))
            return std::nullopt;
        if ((*board)[cell] == rules::Mark::None)
            return cell;
    }
}

} // namespace

std::optional<int> lowMove(const rules::Board &board, FractionSource &fractions, const BoardAfterEvents &)
{
    // On a full board the loop below would never end.
    if (rules::isFull(board))
        return std::nullopt;
    int cell = drawCell(fractions);
    while (board[cell] != rules::Mark::None)
        cell = drawCell(fractions);
    return cell;
}

std::optional<int> mediumMove(const rules::Board &board, FractionSource &fractions, const BoardAfterEvents &afterEvents)
{
    if (const std::optional<int> block = thirdCell(board, rules::Mark::Circle))
        return block;
    return drawnEmptyCell(fractions, afterEvents);
}

std::optional<int> highMove(const rules::Board &board, FractionSource &fractions, const BoardAfterEvents &afterEvents)
{
    if (const std::optional<int> win = thirdCell(board, rules::Mark::Cross))
        return win;
    return mediumMove(board, fractions, afterEvents);
}

} // namespace players
