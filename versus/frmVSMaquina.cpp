#include "versus/frmVSMaquina.h"

#include "game/boardkeys.h"
#include "game/rules/results.h"
#include "resources/pictures.h"
#include "widgets/boardcell.h"
#include "widgets/layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace versus {

namespace {

const game::GameWindowLayout versusLayout = {
        .client = {4785, 3840},
        .firstCellWidth = 375,
        .switchCaption = "Uno contra uno",
        .switchButton = {1560, 0, 1695, 255},
        .switchTo = &game::Navigator::showTwoPlayer,
        .webAddress = {120, 3480, 4575, 375},
};

} // namespace

frmVSMaquina::frmVSMaquina(game::Navigator &navigator, game::Messages &messages,
                           const widgets::ScreenReader &screenReader, players::FractionSource &fractions)
    : GameWindow(navigator, messages, screenReader, versusLayout, resources::iconOf(resources::WindowIcon::VSMaquina)),
      m_fractions(fractions)
{
    // Option buttons that share a parent form one exclusive group.
    QWidget *client = centralWidget();
    Option1 = new QRadioButton(client);
    Option2 = new QRadioButton(client);
    Option3 = new QRadioButton(client);
    Check1 = new QCheckBox(client);
    const widgets::LayoutRow rows[] = {
            // control, name, caption, {Left, Top, Width, Height}
            {Option1, "Option1", "Dificultad baja", {120, 1800, 1575, 255}},
            {Option2, "Option2", "Dificultad media", {120, 2160, 1575, 255}},
            {Option3, "Option3", "Dificultad alta", {120, 2520, 1575, 255}},
            {Check1, "Check1", "Empieza el usuario", {120, 2880, 2175, 375}},
    };
    widgets::place(rows);
    Option2->setChecked(true);
    levels = {{{Option1, &frmVSMaquina::MachineMoveLow},
               {Option2, &frmVSMaquina::MachineMoveMedium},
               {Option3, &frmVSMaquina::MachineMoveHigh}}};

    chainTabStops();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->start();

    connect(Timer1, &QTimer::timeout, this, &frmVSMaquina::timerTick);
}

void frmVSMaquina::chainTabStops()
{
    setTabOrder(cmdReiniciar, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Command1);
    setTabOrder(Command1, Check1);
    boardKeys->followTabStop(Check1);
    // Tab enters the levels at the one in force. Qt alone makes every level a tab stop
    // until one of them has had the focus, and then only that one.
    const auto tabStopOnLevel = [this] {
        for (const Level &level : levels)
            level.option->setFocusPolicy(level.option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (const Level &level : levels)
        connect(level.option, &QRadioButton::toggled, this, tabStopOnLevel);
    tabStopOnLevel();
}

// The moves are counted anew, and "Empieza el usuario" decides who opens the game.
void frmVSMaquina::restartOwnState()
{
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
        m_messages.show(*this, rules::restartReminder());
        return;
    }
    if (!lbl[index]->text().isEmpty())
        return;
    lbl[index]->setText(rules::text(rules::Mark::Circle));
    ++moveCount;
    if (CheckResult())
        return;
    // Arming a reply that is already pending leaves its tick where it was.
    if (!Timer1->isActive())
        Timer1->start();
}

bool frmVSMaquina::CheckResult()
{
    const rules::Mark winner = rules::lineScan(captions());
    if (winner == rules::Mark::None)
        return false;
    announceWin(winner);
    return true;
}

// A closed window keeps its game, and its reply waits without a timer running meanwhile.
// A minimized window is still open (Qt sends it a spontaneous hide), and its reply still comes.
void frmVSMaquina::hideEvent(QHideEvent *event)
{
    GameWindow::hideEvent(event);
    if (isVisible() || !Timer1->isActive())
        return;
    Timer1->stop();
    replyWaits = true;
}

void frmVSMaquina::showEvent(QShowEvent *event)
{
    GameWindow::showEvent(event);
    if (std::exchange(replyWaits, false))
        Timer1->start();
}

// The computer's reply: the player of the selected level puts at most one "X" into an empty
// cell, and the result check follows. One reply per arming. The game may have been decided or
// restarted since the timer was armed, or while the fallback let events run: then no mark goes
// on that board.
void frmVSMaquina::timerTick()
{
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
    if (game == gameNumber) {
        Timer1->stop();
        replyWaits = false;
    }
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
    placeMove(players::lowMove, false);
}

void frmVSMaquina::MachineMoveMedium()
{
    placeMove(players::mediumMove, true);
}

void frmVSMaquina::MachineMoveHigh()
{
    placeMove(players::highMove, true);
}

void frmVSMaquina::placeMove(players::MachinePlayer player, bool countsEveryCall)
{
    const rules::Board board = captions();
    if (countsEveryCall || !rules::isFull(board))
        ++moveCount;
    if (const std::optional<int> cell = player(board, m_fractions, boardAfterEvents()))
        lbl[*cell]->setText(rules::text(rules::Mark::Cross));
}

bool frmVSMaquina::sameGame(quint32 game) const
{
    return game == gameNumber && !gameOver;
}

// Lets pending events run before each of the fallback's draws. An event handled there may
// fill cells, decide the game, restart it or close the window; the move then places nothing
// on a decided, new or closed board, and gives up on a full one.
players::BoardAfterEvents frmVSMaquina::boardAfterEvents()
{
    return [this, game = gameNumber]() -> std::optional<rules::Board> {
        QCoreApplication::processEvents();
        if (!sameGame(game) || !isVisible() || moveCount > 9)
            return std::nullopt;
        return captions();
    };
}

} // namespace versus
