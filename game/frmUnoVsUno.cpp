/*
 * Runs a two-player game on top of GameWindow, which calls back here for a clicked cell and for a
 * restart. A move is written both to the cell's caption and to markGrid, and the result check
 * reads both, so the two must change together.
 */
#include "game/frmUnoVsUno.h"

#include "game/rules/results.h"
#include "resources/pictures.h"
#include "widgets/boardcell.h"

namespace game {

namespace {

const GameWindowLayout twoPlayerLayout = {
        .client = {4680, 3390},
        .firstCellWidth = 495,
        .switchCaption = "Vs Máquina",
        .switchButton = {1800, 0, 2055, 255},
        .switchTo = &Navigator::showVersus,
        .webAddress = {120, 3000, 4335, 375},
};

} // namespace

frmUnoVsUno::frmUnoVsUno(Navigator &navigator, Messages &messages, const widgets::ScreenReader &screenReader)
    : GameWindow(navigator, messages, screenReader, twoPlayerLayout, resources::iconOf(resources::WindowIcon::UnoVsUno))
{ }

void frmUnoVsUno::restartOwnState()
{
    // The captions are already blank by now; marks left in the grid would still count in the next
    // game's rows and columns.
    markGrid.fill(rules::Mark::None);
}

void frmUnoVsUno::cellClicked(int index)
{
    if (gameOver) {
        m_messages.show(*this, rules::restartReminder());
        return;
    }
    if (lbl[index]->text().isEmpty()) {
        const rules::Mark mark = circleTurn ? rules::Mark::Circle : rules::Mark::Cross;
        lbl[index]->setText(rules::text(mark));
        markGrid[index] = mark;
        circleTurn = !circleTurn;
    }
    // A click on a taken cell gets here too, with the board and the turn unchanged.
    checkResult();
}

// Rows and columns come from the grid, the diagonals from the captions.
void frmUnoVsUno::checkResult()
{
    const rules::Mark winner = rules::lineScan(markGrid, captions());
    if (winner != rules::Mark::None)
        announceWin(winner);
}

} // namespace game
