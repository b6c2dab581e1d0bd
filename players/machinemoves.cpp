// The three computer players of frmVSMaquina: each puts at most one "X" into an empty
// cell and counts its move; the tick runs the result check after them.

#include "versus/frmVSMaquina.h"

#include "game/controls.h"
#include "players/celldraw.h"
#include "players/thirdcell.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool isFull(const Board &board)
{
    return std::ranges::find(board, Mark::None) == board.end();
}

} // namespace

// Dificultad baja: a drawn empty cell, whatever the lines hold.
void frmVSMaquina::MachineMoveLow()
{
    if (isFull(captions()))
        return;
    int cell = drawCell(*m_fractions);
    while (!lbl[cell]->text().isEmpty())
        cell = drawCell(*m_fractions);
    lbl[cell]->setText(text(Mark::Cross));
    ++moveCount;
}

// Dificultad media: blocks the user's first open two-in-a-row, otherwise plays at random.
// The move counts even when nothing is placed.
void frmVSMaquina::MachineMoveMedium()
{
    ++moveCount;
    if (!placeThirdCell(Mark::Circle))
        randomFallback();
}

// Dificultad alta: completes its own first two-in-a-row, otherwise plays as the medium level.
void frmVSMaquina::MachineMoveHigh()
{
    ++moveCount;
    if (placeThirdCell(Mark::Cross))
        return;
    --moveCount;
    MachineMoveMedium();
}

// Puts "X" into the third cell of the first line holding two of `mark`; false when none does.
bool frmVSMaquina::placeThirdCell(Mark mark)
{
    const std::optional<int> cell = thirdCell(captions(), mark);
    if (cell)
        lbl[*cell]->setText(text(Mark::Cross));
    return cell.has_value();
}

// Draws until an empty cell comes, letting pending events run before each draw. An event
// handled there may fill cells, decide the game, restart it or close the window; the move
// then places nothing on a decided, new or closed board, and gives up on a full one.
void frmVSMaquina::randomFallback()
{
    const quint32 game = gameNumber;
    for (;;) {
        QCoreApplication::processEvents();
        const int cell = drawCell(*m_fractions);
        if (game != gameNumber || gameOver || !isVisible())
            return;
        if (moveCount > 9 || isFull(captions()))
            return;
        if (lbl[cell]->text().isEmpty()) {
            lbl[cell]->setText(text(Mark::Cross));
            return;
        }
    }
}
