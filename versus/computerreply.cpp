// The three computer players of frmVSMaquina: each puts at most one "X" into an empty
// cell and counts its move; the tick runs the result check after them.

#include "versus/frmVSMaquina.h"

#include "players/machineplayers.h"
#include "widgets/clickablelabel.h"

#include <QCoreApplication>

void frmVSMaquina::MachineMoveLow()
{
    const std::optional<int> cell = lowMove(captions(), m_fractions);
    if (!cell)
        return;
    placeCross(*cell);
    ++moveCount;
}

// The move counts even when nothing is placed.
void frmVSMaquina::MachineMoveMedium()
{
    ++moveCount;
    if (const std::optional<int> cell = mediumMove(captions(), m_fractions, boardAfterEvents()))
        placeCross(*cell);
}

void frmVSMaquina::MachineMoveHigh()
{
    ++moveCount;
    if (const std::optional<int> cell = highMove(captions(), m_fractions, boardAfterEvents()))
        placeCross(*cell);
}

void frmVSMaquina::placeCross(int cell)
{
    lbl[cell]->setText(text(Mark::Cross));
}

// Lets pending events run before each of the fallback's draws. An event handled there may
// fill cells, decide the game, restart it or close the window; the move then places nothing
// on a decided, new or closed board, and gives up on a full one.
BoardAfterEvents frmVSMaquina::boardAfterEvents()
{
    return [this, game = gameNumber]() -> std::optional<Board> {
        QCoreApplication::processEvents();
        if (game != gameNumber || gameOver || !isVisible() || moveCount > 9)
            return std::nullopt;
        return captions();
    };
}
