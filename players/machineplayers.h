#pragma once

#include "game/rules/board.h"
#include "players/celldraw.h"

#include <functional>
#include <optional>

namespace players {

// The board as it is once pending events have run, or nothing when the move must give up
// (the game it was made for is gone).
using BoardAfterEvents = std::function<std::optional<rules::Board>()>;

// A computer player: the cell for the computer's "X" on `board`, or none when it places nothing.
// It draws from `fractions`; a player that lets pending events run calls `afterEvents` for that.
using MachinePlayer = std::optional<int> (*)(const rules::Board &board, FractionSource &fractions,
                                             const BoardAfterEvents &afterEvents);

// Dificultad baja: a drawn empty cell, whatever the lines hold; none on a full board. It lets
// no events run.
std::optional<int> lowMove(const rules::Board &board, FractionSource &fractions, const BoardAfterEvents &afterEvents);

// Dificultad media: the cell that blocks the user's first open two-in-a-row, otherwise a
// drawn empty cell. Before each draw `afterEvents` runs; the drawn cell is judged on the
// board it returns, and the move gives up when it returns nothing or a full board.
std::optional<int> mediumMove(const rules::Board &board, FractionSource &fractions,
                              const BoardAfterEvents &afterEvents);

// Dificultad alta: the cell that completes its own first two-in-a-row, otherwise as the medium level.
std::optional<int> highMove(const rules::Board &board, FractionSource &fractions, const BoardAfterEvents &afterEvents);

} // namespace players
