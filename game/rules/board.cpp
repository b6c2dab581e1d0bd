/*
 * Turns marks into captions and back, and finds a board's winner by testing winLines in its fixed
 * order, with the one-board scan handing its board twice to the two-board scan.
 */
#include "game/rules/board.h"

#include <algorithm>
#include <cstddef>

namespace rules {

QString text(Mark mark)
{
    switch (mark) {
    case Mark::Cross:
        return QStringLiteral("X");
    case Mark::Circle:
        return QStringLiteral("O");
    case Mark::None:
        break;
    }
    return QString();
}

Mark markFromText(QStringView caption)
{
    if (caption == u"X")
        return Mark::Cross;
    if (caption == u"O")
        return Mark::Circle;
    return Mark::None;
}

bool isFull(const Board &board)
{
    return std::ranges::find(board, Mark::None) == board.end();
}

static bool complete(const Board &board, const WinLine &line, Mark mark)
{
    return board[line[0]] == mark && board[line[1]] == mark && board[line[2]] == mark;
}

Mark lineScan(const Board &board)
{
    return lineScan(board, board);
}

Mark lineScan(const Board &rowsAndColumns, const Board &diagonals)
{
    for (std::size_t i = 0; i < winLines.size(); ++i) {
        // Entries 0 to 5 of winLines are the rows and columns, 6 and 7 the diagonals, so
        // reordering that table would test lines on the wrong board.
        const Board &board = i < 6 ? rowsAndColumns : diagonals;
        for (Mark mark : {Mark::Cross, Mark::Circle}) {
            if (complete(board, winLines[i], mark))
                return mark;
        }
    }
    return Mark::None;
}

} // namespace rules
