#pragma once

#include "game/gamewindow.h"
#include "players/machineplayers.h"

#include <QtGlobal>

#include <array>

class QCheckBox;
class QRadioButton;
class QTimer;

namespace versus {

// The user, with the circle, plays against the computer, with the cross. The computer
// answers each move on the next tick of Timer1, half a second later.
class frmVSMaquina : public game::GameWindow
{
    Q_OBJECT

public:
    // The computer players draw from `fractions`, which outlives the window.
    frmVSMaquina(game::Navigator &navigator, game::Messages &messages, const widgets::ScreenReader &screenReader,
                 players::FractionSource &fractions);

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The levels and "Empieza el usuario" join the tab chain between the buttons.
    void chainTabStops();
    void restartOwnState() override;
    void cellClicked(int index) override;
    bool CheckResult();
    void timerTick();
    void machineMove();
    // One computer move each, at "Dificultad baja", "media" and "alta".
    void MachineMoveLow();
    void MachineMoveMedium();
    void MachineMoveHigh();
    // Places the move that `player` chooses. The medium and high players count every call,
    // before their fallback reads the count; the low player counts only the mark it places.
    void placeMove(players::MachinePlayer player, bool countsEveryCall);
    // Whether the game numbered `game` is still the one on the board, and still undecided.
    bool sameGame(quint32 game) const;
    players::BoardAfterEvents boardAfterEvents();

    // A level of difficulty: its option button and its computer move.
    struct Level
    {
        QRadioButton *option;
        void (frmVSMaquina::*move)();
    };

    // Named as the game has always named them, as are CheckResult and the MachineMove operations:
    // Option1 to Option3 are the levels, Check1 is "Empieza el usuario" and Timer1 the reply's timer.
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QCheckBox *Check1;
    QTimer *Timer1;
    // "Dificultad baja", "media" and "alta".
    std::array<Level, 3> levels{};

    // A reply that was pending when the window was closed; it is made once the window is shown again.
    bool replyWaits = false;
    quint8 moveCount = 0;
    // Counts restarts, so a move interrupted by one knows that its game is gone.
    quint32 gameNumber = 0;

    players::FractionSource &m_fractions;
};

} // namespace versus
