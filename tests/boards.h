#pragma once

#include "game/rules/board.h"

#include <QString>

#include <cstddef>
#include <string_view>

// Reads a board written row by row, such as "XO.|.X.|..O" ('.' is an empty cell, '|' is ignored).
inline rules::Board boardFromString(std::string_view rows)
{
    rules::Board board{};
    std::size_t cell = 0;
    for (char c : rows) {
        if (c == '|')
            continue;
        if (cell < board.size())
            board[cell] = rules::markFromText(QString(QLatin1Char(c)));
        ++cell;
    }
    return board;
}

// A board written as boardFromString reads it.
inline QString rows(const rules::Board &board)
{
    QString written;
    for (int i = 0; i < 9; ++i) {
        written += board[i] == rules::Mark::Cross ? u'X' : board[i] == rules::Mark::Circle ? u'O' : u'.';
        if (i == 2 || i == 5)
            written += u'|';
    }
    return written;
}

// A board the computer finds and the cell its player must take there.
struct MoveCase
{
    const char *name;
    const char *before;
    int cell;
};

// Medium and high block the user's first open two-in-a-row. The fallback draws cell 8 first,
// so a block elsewhere is the scan's doing.
inline constexpr MoveCase blockingCases[] = {
        {"top row before left column", "OO.|O..|...", 2},
        {"rising diagonal when nothing earlier", "..O|...|O..", 4},
        {"top row before rising diagonal", "O.O|...|O..", 1},
        {"right column before rising diagonal", "..O|..O|O..", 8},
        {"a line with a cross is no threat", "OOX|...|...", 8},
        {"no threat: the draw decides", "O..|...|...", 8},
};

// High completes its own first two-in-a-row, before any block; no draw is made.
inline constexpr MoveCase winningCases[] = {
        {"middle row while the user threatens the top row", "OO.|XX.|O..", 5},
        {"top row before left column", "XX.|X..|OO.", 2},
        {"falling diagonal", "XO.|OX.|...", 8},
        {"rising diagonal", "O.X|.X.|..O", 6},
};
