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
    void restart() override;
    void cellClicked(int index) override;
    void checkResult();

    // The mark due next; a restart leaves it alone, so the loser opens the next game.
    bool circleTurn = false;
    // Mirrors the cells' captions; the result check reads its rows and columns.
    rules::Board markGrid{};
};

} // namespace game
