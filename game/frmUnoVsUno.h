#pragma once

#include "game/gamewindow.h"

namespace game {

// Two people play on one computer, the cross and the circle taking turns.
class frmUnoVsUno : public GameWindow
{
    Q_OBJECT

public:
    frmUnoVsUno(Navigator &navigator, Messages &messages, const widgets::ScreenReader &screenReader);

private:
    void restartOwnState() override;
    void cellClicked(int index) override;
    void checkResult();

    // The mark due next; a restart leaves it alone, so the loser opens the next game.
    bool circleTurn = false;
    // The window's own mirror of the marks: the result check reads rows and columns here, diagonals on the captions.
    rules::Board markGrid{};
};

} // namespace game
