#pragma once

#include <QString>

#include <array>

namespace rules {

// The content of a cell. On screen it is the cell's caption: "X", "O" or "".
enum class Mark { None, Cross, Circle };

// The caption that shows a mark: "X", "O" or the empty string.
QString text(Mark mark);

// The mark a caption holds; only "X" and "O", exactly, are marks.
Mark markFromText(QStringView caption);

// Nine cells, index 3 * row + column, row 0 at the top and column 0 at the left.
using Board = std::array<Mark, 9>;

// Whether no cell of the board is empty.
bool isFull(const Board &board);

// Three cells in a row, a column or a diagonal.
using WinLine = std::array<int, 3>;

// The eight lines in the order every scan tests them: rows top to bottom,
// columns left to right, then the falling and the rising diagonal.
inline constexpr std::array<WinLine, 8> winLines = {{
        {0, 1, 2},
        {3, 4, 5},
        {6, 7, 8},
        {0, 3, 6},
        {1, 4, 7},
        {2, 5, 8},
        {0, 4, 8},
        {2, 4, 6},
}};

// The first line of winLines that is complete, cross tested before circle on each
// line; Mark::None when no line is complete. A full board without a line is no result.
Mark lineScan(const Board &board);

// The same scan taking the rows and columns from one board and the diagonals from another.
Mark lineScan(const Board &rowsAndColumns, const Board &diagonals);

} // namespace rules
