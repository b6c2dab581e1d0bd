#include "versus/frmVSMaquina.h"

#include "game/boardkeys.h"
#include "game/controls.h"
#include "game/layout.h"
#include "game/results.h"
#include "resources/pictures.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <array>

namespace {

const GameWindowLayout versusLayout = {
    .client = {4785, 3840},
    .firstCellWidth = 375,
    .switchCaption = "Uno contra uno",
    .switchButton = {1560, 0, 1695, 255},
    .webAddress = {120, 3480, 4575, 375},
};

} // namespace

frmVSMaquina::frmVSMaquina(Navigator &navigator, Messages &messages, FractionSource &fractions)
    : GameWindow(navigator, messages, versusLayout)
    , m_fractions(fractions)
{
    setWindowIcon(iconOf(WindowIcon::VSMaquina));

    // Option buttons that share a parent form one exclusive group.
    QWidget *client = centralWidget();
    Option1 = new QRadioButton(client);
    Option2 = new QRadioButton(client);
    Option3 = new QRadioButton(client);
    Check1 = new QCheckBox(client);
    const LayoutRow rows[] = {
        // control, caption, {Left, Top, Width, Height}
        {Option1, "Dificultad baja", {120, 1800, 1575, 255}},
        {Option2, "Dificultad media", {120, 2160, 1575, 255}},
        {Option3, "Dificultad alta", {120, 2520, 1575, 255}},
        {Check1, "Empieza el usuario", {120, 2880, 2175, 375}},
    };
    for (const LayoutRow &row : rows)
        place(row);
    Option2->setChecked(true);

    setTabOrder(cmdReiniciar, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Command1);
    setTabOrder(Command1, Check1);
    boardKeys->followTabStop(Check1);
    // Tab enters the levels at the one in force. Qt alone makes every level a tab stop
    // until one of them has had the focus, and then only that one.
    const std::array<QRadioButton *, 3> levels{Option1, Option2, Option3};
    const auto tabStopOnLevel = [levels] {
        for (QRadioButton *level : levels)
            level->setFocusPolicy(level->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton *level : levels)
        connect(level, &QRadioButton::toggled, this, tabStopOnLevel);
    tabStopOnLevel();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer1->start();

    const std::pair<QObject *, const char *> named[] = {
        {Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"}, {Check1, "Check1"}, {Timer1, "Timer1"},
    };
    for (const auto &[control, name] : named)
        control->setObjectName(QLatin1String(name));

    for (int i = 0; i < 9; ++i)
        connect(lbl[i], &ClickableLabel::clicked, this, [this, i] { cellClicked(i); });
    connect(cmdReiniciar, &QPushButton::clicked, this, &frmVSMaquina::restart);
    connect(mnuAgain, &QAction::triggered, this, &frmVSMaquina::restart);
    connect(Command1, &QPushButton::clicked, this, [this] { m_navigator.showTwoPlayer(); });
    connect(Timer1, &QTimer::timeout, this, &frmVSMaquina::timerTick);
}

// A new game on the same scores; "Empieza el usuario" decides who opens it.
void frmVSMaquina::restart()
{
    gameOver = false;
    for (ClickableLabel *cell : lbl)
        cell->clear();
    moveCount = 0;
    ++gameNumber;
    if (Check1->isChecked())
        Timer1->stop();
    else
        Timer1->start();
}

// The user's "O". Clicks while a reply is pending are moves too; the reply still comes once.
void frmVSMaquina::cellClicked(int index)
{
    if (gameOver) {
        m_messages.show(restartReminder());
        return;
    }
    if (!lbl[index]->text().isEmpty())
        return;
    lbl[index]->setText(text(Mark::Circle));
    ++moveCount;
    if (CheckResult())
        return;
    // Arming a reply that is already pending leaves its tick where it was.
    if (!Timer1->isActive())
        Timer1->start();
}

bool frmVSMaquina::CheckResult()
{
    const Mark winner = lineScan(captions());
    if (winner == Mark::None)
        return false;
    announceWin(winner);
    return true;
}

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
    if (!gameOver) {
        const quint8 movesBefore = moveCount;
        if (Option1->isChecked())
            MachineMoveLow();
        else if (Option2->isChecked())
            MachineMoveMedium();
        else
            MachineMoveHigh();
        if (game == gameNumber && !gameOver) {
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
