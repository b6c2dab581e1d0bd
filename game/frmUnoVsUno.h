#pragma once

#include "game/gamewindow.h"

#include <array>

// Two people play on one computer, the cross and the circle taking turns.
class frmUnoVsUno : public GameWindow
{
    Q_OBJECT

public:
    frmUnoVsUno(Navigator &navigator, Messages &messages);

    // Element (r, c) mirrors cell 3r + c: 'X', 'O', or a blank for an empty cell.
    using MarkGrid = std::array<std::array<char, 3>, 3>;

    const MarkGrid &grid() const { return markGrid; }
    bool isCircleTurn() const { return circleTurn; }

private:
    void restart();
    void cellClicked(int index);
    void checkResult();
    Board gridBoard() const;

    // The mark due next; a restart leaves it alone, so the loser opens the next game.
    bool circleTurn = false;
    MarkGrid markGrid;
};
