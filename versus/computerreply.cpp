// The computer's reply of frmVSMaquina: on a tick of Timer1 the player of the selected level
// puts at most one "X" into an empty cell, and the result check follows.

#include "versus/frmVSMaquina.h"

#include "widgets/boardcell.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

// One reply per arming. The game may have been decided or restarted since the timer was
// armed, or while the fallback let events run: then no mark goes on that board.
void frmVSMaquina::timerTick()
{
    // A closed window keeps its game: the reply waits until the window is shown again.
    if (!isVisible())
        return;
    // A click handled in the fallback re-arms the timer, and Qt would deliver that new timer
    // inside this tick, while the fallback lets events run or while the win message is open.
    const QSignalBlocker noNestedTick(Timer1);
    const quint32 game = gameNumber;
    if (sameGame(game)) {
        const quint8 movesBefore = moveCount;
        machineMove();
        if (sameGame(game)) {
            // Closed while the fallback let events run: the reply waits, and is counted when made.
            if (!isVisible()) {
                moveCount = movesBefore;
                return;
            }
            CheckResult();
        }
    }
    // A restart during the move armed or disarmed the timer for its own game.
    if (game == gameNumber)
        Timer1->stop();
}

// The player of the selected option answers; with none selected the high player does.
void frmVSMaquina::machineMove()
{
    const auto selected = std::ranges::find_if(levels, [](const Level &level) { return level.option->isChecked(); });
    const Level &level = selected == levels.end() ? levels.back() : *selected;
    (this->*level.move)();
}

void frmVSMaquina::MachineMoveLow()
{
    placeMove(lowMove, false);
}

void frmVSMaquina::MachineMoveMedium()
{
    placeMove(mediumMove, true);
}

void frmVSMaquina::MachineMoveHigh()
{
    placeMove(highMove, true);
}

void frmVSMaquina::placeMove(MachinePlayer player, bool countsEveryCall)
{
    const Board board = captions();
    if (countsEveryCall || !isFull(board))
        ++moveCount;
    if (const std::optional<int> cell = player(board, m_fractions, boardAfterEvents()))
        lbl[*cell]->setText(text(Mark::Cross));
}

bool frmVSMaquina::sameGame(quint32 game) const
{
    return game == gameNumber && !gameOver;
}

// Lets pending events run before each of the fallback's draws. An event handled there may
// fill cells, decide the game, restart it or close the window; the move then places nothing
// on a decided, new or closed board, and gives up on a full one.
BoardAfterEvents frmVSMaquina::boardAfterEvents()
{
    return [this, game = gameNumber]() -> std::optional<Board> {
        QCoreApplication::processEvents();
        if (!sameGame(game) || !isVisible() || moveCount > 9)
            return std::nullopt;
        return captions();
    };
}
