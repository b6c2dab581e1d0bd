/*
 * Tests the game against the computer, where the user plays circles and the computer answers with
 * a cross when a timer ticks. A test builds a VersusRig, whose optional list gives the cells that
 * the random draws yield in turn, and usually lets the user open. It then sets the position by
 * clicks or with arrange, brings on the tick with fireTick, and reads back the board, timer,
 * messages, scores and move count. The medium and high levels let waiting events run before they
 * draw, so clicks, closes and ticks queued before fireTick are handled in the middle of the reply.
 */
#include "ticks.h"
#include "versusrig.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>

#include <algorithm>

class frmVSMaquinaTest : public QObject
{
    Q_OBJECT

private slots:
    void opensWithMediumSelectedAndTheComputerToMove();
    void difficultyOptionsFormOneGroup();
    void tabMovesFromRestartToTheOptionsTheSwitchAndTheCheckBoxThenTheBoard();

    void userMoveArmsOneReply();
    void clickOnAnOccupiedCellDoesNothing();
    void furtherClicksWhileAReplyIsPendingAreMoves();
    void furtherClicksDoNotPutOffThePendingReply();
    void closedWindowHoldsItsReplyUntilShownAgain();
    void minimizedWindowStillReplies();
    void closingOnTheReplysWinLeavesNothingWaiting();
    void closingDuringTheFallbackHoldsTheReply_data();
    void closingDuringTheFallbackHoldsTheReply();
    void winningUserMoveArmsNoReply();
    void moveCompletingTwoLinesIsAnnouncedOnceAndScoredAfterTheBox();
    void clickInADecidedGameOnlyReminds();
    void tickPlaysTheLevelSelectedWhenItComes_data();
    void tickPlaysTheLevelSelectedWhenItComes();
    void ninthCircleWithoutALineGetsATickThatPlacesNothing_data();
    void ninthCircleWithoutALineGetsATickThatPlacesNothing();

    void restartLetsCheck1DecideWhoOpens_data();
    void restartLetsCheck1DecideWhoOpens();
    void restartKeepsTheScores();

    void pendingReplyMakesNoMoveOnADecidedGame();
    void fallbackHandlesAClickQueuedBeforeItDraws();
    void clickDuringTheFallbackThatWinsEndsTheMove_data();
    void clickDuringTheFallbackThatWinsEndsTheMove();
    void restartDuringTheFallbackStartsTheNewGame_data();
    void restartDuringTheFallbackStartsTheNewGame();
    void fallbackGivesUpOnAFullBoardWhateverTheCount_data();
    void fallbackGivesUpOnAFullBoardWhateverTheCount();
    void tickDeliveredDuringATickIsNotHandled();
    void switchButtonAsksForTheTwoPlayerGame();
};

// The levels whose move falls back on random draws, letting events run before each.
static void fallbackLevels()
{
    QTest::addColumn<int>("level");
    QTest::newRow("medium") << 2;
    QTest::newRow("high") << 3;
}

void frmVSMaquinaTest::opensWithMediumSelectedAndTheComputerToMove()
{
    VersusRig rig;
    versus::frmVSMaquina &w = rig.window;

    // Boards are written as three rows from top to bottom, with a dot for an empty cell. Cells
    // count from 0 to 8 along the rows, so 4 is the centre and 6 the lower left corner.
    QCOMPARE(rows(board(w)), QStringLiteral("...|...|..."));
    QVERIFY(!level(w, 1)->isChecked());
    QVERIFY(level(w, 2)->isChecked());
    QVERIFY(!level(w, 3)->isChecked());
    QCOMPARE(level(w, 2)->text(), QStringLiteral("Dificultad media"));
    QVERIFY(!userStarts(w)->isChecked());
    QCOMPARE(userStarts(w)->text(), QStringLiteral("Empieza el usuario"));
    // With the check box clear the computer opens, so its first reply is already counting down
    // although no move has been made.
    QVERIFY(replyTimer(w)->isActive());
    QCOMPARE(replyTimer(w)->interval(), 500);
    QCOMPARE(countedMoves(w), 0);
}

void frmVSMaquinaTest::difficultyOptionsFormOneGroup()
{
    VersusRig rig;
    // Medium is selected at the start, so high has to clear it, and low has to clear high in turn.
    level(rig.window, 3)->click();
    QVERIFY(level(rig.window, 3)->isChecked());
    QVERIFY(!level(rig.window, 2)->isChecked());
    level(rig.window, 1)->click();
    QVERIFY(!level(rig.window, 3)->isChecked());
}

void frmVSMaquinaTest::tabMovesFromRestartToTheOptionsTheSwitchAndTheCheckBoxThenTheBoard()
{
    VersusRig rig;
    versus::frmVSMaquina &w = rig.window;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>(QStringLiteral("cmdReiniciar")));

    QStringList order;
    // Five Tabs for five stops: the last one comes back to the restart button, where the focus
    // started.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&w, Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    // The option group is one stop, at the level in force.
    QCOMPARE(order, QStringList({"Option2", "Command1", "Check1", "lbl(0)", "cmdReiniciar"}));

    // A level chosen without the focus, as a screen reader's action chooses it, moves the stop.
    level(w, 3)->setChecked(true);
    // The focus stands on the restart button again, so this Tab enters the option group, whose
    // stop must now be the high level instead of Option2.
    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), level(w, 3));
}

void frmVSMaquinaTest::userMoveArmsOneReply()
{
    // The medium level finds no line to finish or block after a single circle, so it falls back on
    // the draw, which gives cell 4.
    VersusRig rig({4});
    rig.userOpens();
    QVERIFY(!replyTimer(rig.window)->isActive());

    click(rig.window, 1);
    QCOMPARE(rows(board(rig.window)), QStringLiteral(".O.|...|..."));
    QVERIFY(replyTimer(rig.window)->isActive());

    QVERIFY(fireTick(rig.window));
    QCOMPARE(rows(board(rig.window)), QStringLiteral(".O.|.X.|..."));
    // One tick makes one reply: the timer stops until the next move arms it.
    QVERIFY(!replyTimer(rig.window)->isActive());
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(rig.window), 2);
}

void frmVSMaquinaTest::clickOnAnOccupiedCellDoesNothing()
{
    VersusRig rig({4});
    rig.userOpens();
    click(rig.window, 0);
    QVERIFY(fireTick(rig.window));

    // Cell 4 holds the cross and cell 0 the user's own circle. Neither click may change the board,
    // arm a reply or add to the two moves counted.
    click(rig.window, 4);
    click(rig.window, 0);

    QCOMPARE(rows(board(rig.window)), QStringLiteral("O..|.X.|..."));
    QVERIFY(!replyTimer(rig.window)->isActive());
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(rig.window), 2);
}

void frmVSMaquinaTest::furtherClicksWhileAReplyIsPendingAreMoves()
{
    // Circles in 0 and 4 leave their diagonal open at 8. The draw names the same cell, so the
    // cross lands there whether it is blocked or drawn.
    VersusRig rig({8});
    rig.userOpens();
    click(rig.window, 0);
    click(rig.window, 4);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("O..|.O.|..X"));
    QVERIFY(!replyTimer(rig.window)->isActive());
    // Two circles and a single cross: the second click was a move of its own but did not earn a
    // second reply.
    QCOMPARE(countedMoves(rig.window), 3);
}

void frmVSMaquinaTest::furtherClicksDoNotPutOffThePendingReply()
{
    VersusRig rig;
    rig.userOpens();
    auto *timer = rig.window.findChild<QTimer *>(QStringLiteral("Timer1"));
    click(rig.window, 0);
    {
        // Waits until 100 ms of the countdown have passed. Blocked, a tick that falls due
        // meanwhile makes no reply and only starts the countdown over.
        const QSignalBlocker noReply(timer);
        // The waiting macro keeps events running, so the real countdown goes on while the signals
        // are blocked. The block ends with these braces, before the second click.
        QTRY_VERIFY(timer->remainingTime() < 400);
    }
    // A move made while the reply is pending has to leave the running countdown as it is.
    click(rig.window, 4);

    // Restarted by the second click, the countdown would be back near its full 500 ms.
    QVERIFY2(timer->remainingTime() < 400, qPrintable(QString::number(timer->remainingTime())));
}

void frmVSMaquinaTest::closedWindowHoldsItsReplyUntilShownAgain()
{
    VersusRig rig;
    rig.userOpens();
    // The high level takes a win when it has one, so the reply needs no draw and its cell is known
    // in advance.
    level(rig.window, 3)->click();
    arrange(rig.window, "XX.|OO.|...");
    // Circles in 3, 4 and 8 make no line, so the game goes on and a reply is armed. The cross can
    // then win at 2.
    click(rig.window, 8);
    rig.window.close();

    // No timer runs for the closed window, which would wake the program twice a second.
    QVERIFY(!replyTimer(rig.window)->isActive());
    QCOMPARE(rows(board(rig.window)), QStringLiteral("XX.|OO.|..O"));
    QVERIFY(rig.messages.shown.isEmpty());

    // Showing the window has to arm the held reply again, or there would be no tick to make the
    // winning move.
    rig.window.show();
    QVERIFY(fireTick(rig.window));
    QCOMPARE(rows(board(rig.window)), QStringLiteral("XXX|OO.|..O"));
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});
}

// Minimized, the window is still open, though Qt sends it a hide event.
void frmVSMaquinaTest::minimizedWindowStillReplies()
{
    VersusRig rig;
    rig.userOpens();
    level(rig.window, 3)->click();
    arrange(rig.window, "XX.|OO.|...");
    click(rig.window, 8);
    rig.window.showMinimized();

    // The window is not shown again first: unlike a closed one, a minimized window must keep its
    // reply running.
    QVERIFY(fireTick(rig.window));
    QCOMPARE(rows(board(rig.window)), QStringLiteral("XXX|OO.|..O"));
}

// Closed while the reply's win message is open: the reply is made, and nothing waits for
// the window to be shown again.
void frmVSMaquinaTest::closingOnTheReplysWinLeavesNothingWaiting()
{
    VersusRig rig;
    rig.userOpens();
    level(rig.window, 3)->click();
    arrange(rig.window, "XX.|OO.|...");
    click(rig.window, 8);
    // Runs while the win message is open, so the window closes inside the handling of the tick
    // that made the move.
    rig.messages.onShow = [&rig](const QString &) { rig.window.close(); };
    QVERIFY(fireTick(rig.window));
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});

    rig.window.show();
    // A reply wrongly kept at the close would have started the timer when the window was shown.
    QVERIFY(!replyTimer(rig.window)->isActive());
}

void frmVSMaquinaTest::closingDuringTheFallbackHoldsTheReply_data()
{
    fallbackLevels();
}

// The close box is handled while the fallback lets events run: no mark lands on the closed
// window, and the reply comes, counted once, when it is shown again.
void frmVSMaquinaTest::closingDuringTheFallbackHoldsTheReply()
{
    // The fetched variable hides the function of the same name, which is why the function is
    // called as ::level below.
    QFETCH(int, level);
    // Both draws give 4, so the final cross is in the centre whether or not the interrupted reply
    // has used one up.
    VersusRig rig({4, 4});
    rig.userOpens();
    ::level(rig.window, level)->click();
    click(rig.window, 0);
    // Queued, the close does not happen here but when the reply lets events run. The circle in 0
    // leaves nothing to win or block, so both levels get that far.
    QMetaObject::invokeMethod(&rig.window, &QWidget::close, Qt::QueuedConnection);

    QVERIFY(fireTick(rig.window));
    QVERIFY(!rig.window.isVisible());
    QCOMPARE(rows(board(rig.window)), QStringLiteral("O..|...|..."));
    QVERIFY(!replyTimer(rig.window)->isActive());

    rig.window.show();
    QVERIFY(fireTick(rig.window));
    QCOMPARE(rows(board(rig.window)), QStringLiteral("O..|.X.|..."));
    QVERIFY(!replyTimer(rig.window)->isActive());
    QVERIFY(rig.messages.shown.isEmpty());
    // One circle and one cross: the interrupted attempt must not have been counted as a move.
    QCOMPARE(countedMoves(rig.window), 2);
}

void frmVSMaquinaTest::winningUserMoveArmsNoReply()
{
    VersusRig rig;
    rig.userOpens();
    arrange(rig.window, "OO.|XX.|...");

    // Completes the top row. A win ends the game, so no reply may be armed after it.
    click(rig.window, 2);

    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("El círculo gana!!!")});
    QVERIFY(decided(rig.window, rig.messages));
    QVERIFY(!replyTimer(rig.window)->isActive());
    QCOMPARE(circleScore(rig.window)->text(), QStringLiteral("1"));
}

void frmVSMaquinaTest::moveCompletingTwoLinesIsAnnouncedOnceAndScoredAfterTheBox()
{
    VersusRig rig;
    rig.userOpens();
    // The circles in 1, 3, 5 and 7 lack only the centre, so cell 4 completes the middle row and
    // the middle column with one move.
    arrange(rig.window, "XOX|O.O|XOX");
    // A text that the score never shows. If the handler did not run, the comparison with the empty
    // score below would fail instead of passing by chance.
    QString scoreWhileOpen = QStringLiteral("unseen");
    bool overWhileOpen = false;
    rig.messages.onShow = [&](const QString &text) {
        // A restart reminder is passed over, so the two values are taken at the win message only.
        // Should decided bring up a reminder itself, this also keeps the handler from calling it
        // again.
        if (text == rules::restartReminder())
            return;
        scoreWhileOpen = circleScore(rig.window)->text();
        overWhileOpen = decided(rig.window, rig.messages);
    };

    click(rig.window, 4);

    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("El círculo gana!!!")});
    // The order matters: while the box is open the game is already decided but the point is not
    // yet written.
    QCOMPARE(scoreWhileOpen, QString());
    QVERIFY(overWhileOpen);
    // Two lines completed by one move still give one point.
    QCOMPARE(circleScore(rig.window)->text(), QStringLiteral("1"));
    QCOMPARE(crossScore(rig.window)->text(), QString());
}

void frmVSMaquinaTest::clickInADecidedGameOnlyReminds()
{
    VersusRig rig;
    rig.userOpens();
    arrange(rig.window, "OO.|XX.|...");
    click(rig.window, 2);
    // Drops the win announcement, so the list below holds the reminders alone.
    rig.messages.shown.clear();

    // One empty cell and one occupied cell: once the game is decided both clicks bring the
    // reminder, though in a running game the occupied one would do nothing.
    click(rig.window, 8);
    click(rig.window, 0);

    const QString reminder = QStringLiteral("Presione reiniciar para jugar una nueva partida");
    QCOMPARE(rig.messages.shown, (QStringList{reminder, reminder}));
    QCOMPARE(rows(board(rig.window)), QStringLiteral("OOO|XX.|..."));
    QCOMPARE(circleScore(rig.window)->text(), QStringLiteral("1"));
    QVERIFY(!replyTimer(rig.window)->isActive());
}

// After the user's "O" in cell 4, the high level wins at 2, the medium one blocks at 5
// and the low one takes the drawn cell.
void frmVSMaquinaTest::tickPlaysTheLevelSelectedWhenItComes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("after");

    QTest::newRow("low") << 1 << "XX.|OO.|..X";
    QTest::newRow("medium") << 2 << "XX.|OOX|...";
    QTest::newRow("high") << 3 << "XXX|OO.|...";
}

void frmVSMaquinaTest::tickPlaysTheLevelSelectedWhenItComes()
{
    QFETCH(int, level);
    QFETCH(QString, after);
    VersusRig rig({8});
    rig.userOpens();
    arrange(rig.window, "XX.|O..|...");

    // The move is made at the medium level and the level changes while the reply is pending. The
    // tick must therefore use the level in force when it comes, not the one at the click.
    click(rig.window, 4);
    ::level(rig.window, level)->click();
    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), after);
}

// The user opens and the low level answers O0 X1 O2 X4 O3 X5 O7 X6; then O8 fills the
// board without a line, and the tick comes at the level of the row.
void frmVSMaquinaTest::ninthCircleWithoutALineGetsATickThatPlacesNothing_data()
{
    QTest::addColumn<int>("level");
    // The draws taken by the last tick alone: medium and high make one before they give up, while
    // low makes none.
    QTest::addColumn<int>("draws");

    QTest::newRow("low") << 1 << 0;
    QTest::newRow("medium") << 2 << 1;
    QTest::newRow("high") << 3 << 1;
}

void frmVSMaquinaTest::ninthCircleWithoutALineGetsATickThatPlacesNothing()
{
    QFETCH(int, level);
    QFETCH(int, draws);
    // The low level takes these cells in turn, one after each of the first four circles.
    VersusRig rig({1, 4, 5, 6});
    rig.userOpens();
    ::level(rig.window, 1)->click();
    for (int cell : {0, 2, 3, 7}) {
        click(rig.window, cell);
        QVERIFY(fireTick(rig.window));
    }
    click(rig.window, 8);
    QCOMPARE(rows(board(rig.window)), QStringLiteral("OXO|OXX|XOO"));
    ::level(rig.window, level)->click();
    // The earlier replies have used draws of their own, so only the difference belongs to the last
    // tick.
    const int drawsBefore = rig.fractions.draws;

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("OXO|OXX|XOO"));
    QCOMPARE(rig.fractions.draws - drawsBefore, draws);
    QVERIFY(!replyTimer(rig.window)->isActive());
    QVERIFY(rig.messages.shown.isEmpty());

    // A full board without a line is not a decided game: a click on it brings no reminder and arms
    // no reply.
    click(rig.window, 4);
    QVERIFY(!replyTimer(rig.window)->isActive());
    QVERIFY(rig.messages.shown.isEmpty());
}

void frmVSMaquinaTest::restartLetsCheck1DecideWhoOpens_data()
{
    QTest::addColumn<bool>("userStarts");
    QTest::addColumn<bool>("viaMenu");

    QTest::newRow("computer opens, button") << false << false;
    QTest::newRow("computer opens, menu") << false << true;
    QTest::newRow("user opens, button") << true << false;
    QTest::newRow("user opens, menu") << true << true;
}

// The restart comes while a reply is pending.
void frmVSMaquinaTest::restartLetsCheck1DecideWhoOpens()
{
    QFETCH(bool, userStarts);
    QFETCH(bool, viaMenu);
    // The reply pending at the restart must not use a draw, so the first value, 2, is left for the
    // computer's opening move.
    VersusRig rig({2, 6});
    rig.userOpens();
    click(rig.window, 0);
    ::userStarts(rig.window)->setChecked(userStarts);

    if (viaMenu)
        againItem(rig.window)->trigger();
    else
        restartButton(rig.window)->click();

    QCOMPARE(rows(board(rig.window)), QStringLiteral("...|...|..."));
    // If the user opens, the old reply has to be dropped. If the computer opens, a reply has to be
    // running for the new game.
    QCOMPARE(replyTimer(rig.window)->isActive(), !userStarts);
    if (!userStarts) {
        QVERIFY(fireTick(rig.window));
        QCOMPARE(rows(board(rig.window)), QStringLiteral("..X|...|..."));
    }
    // The circle of the abandoned game no longer counts: 0 moves if the user is to open, 1 after
    // the computer's opening.
    QCOMPARE(countedMoves(rig.window), userStarts ? 0 : 1);
}

void frmVSMaquinaTest::restartKeepsTheScores()
{
    VersusRig rig;
    rig.userOpens();
    arrange(rig.window, "OO.|XX.|...");
    click(rig.window, 2);
    QVERIFY(decided(rig.window, rig.messages));

    againItem(rig.window)->trigger();

    QCOMPARE(rows(board(rig.window)), QStringLiteral("...|...|..."));
    QCOMPARE(circleScore(rig.window)->text(), QStringLiteral("1"));
    QCOMPARE(crossScore(rig.window)->text(), QString());
    // The level must outlast the restart as well, and the click below shows that the user still
    // opens.
    QVERIFY(level(rig.window, 2)->isChecked());
    click(rig.window, 4);
    QCOMPARE(rows(board(rig.window)), QStringLiteral("...|.O.|..."));
    QVERIFY(!decided(rig.window, rig.messages));
    QCOMPARE(countedMoves(rig.window), 1);
}

// A click that wins while the reply is pending decides the game; the tick then finds it decided.
void frmVSMaquinaTest::pendingReplyMakesNoMoveOnADecidedGame()
{
    VersusRig rig({8});
    rig.userOpens();
    arrange(rig.window, "O..|...|...");
    click(rig.window, 1);
    click(rig.window, 2);
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("El círculo gana!!!")});

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("OOO|...|..."));
    QCOMPARE(rig.messages.shown.size(), 1);
    QCOMPARE(circleScore(rig.window)->text(), QStringLiteral("1"));
    // The tick stopped before it looked for a move, so the draw that would give 8 was never taken.
    QCOMPARE(rig.fractions.draws, 0);
    QVERIFY(!replyTimer(rig.window)->isActive());
}

// The first draw hits the cell the queued click fills; had the click waited, "X" would be there.
void frmVSMaquinaTest::fallbackHandlesAClickQueuedBeforeItDraws()
{
    VersusRig rig({8, 5});
    rig.userOpens();
    click(rig.window, 0);
    // Only queued here: the click is handled when the tick lets events run, after the reply has
    // begun.
    postClick(cell(rig.window, 8));

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("O..|..X|..O"));
    // The first draw, 8, meets the new circle and is refused; the second, 5, is free. The new
    // diagonal from 0 to 8 stays open at 4, as this reply goes on drawing and does not block it.
    QCOMPARE(rig.fractions.draws, 2);
    // The queued circle came during the reply, and the one cross answers both circles.
    QVERIFY(!replyTimer(rig.window)->isActive());
    QCOMPARE(countedMoves(rig.window), 3);
}

void frmVSMaquinaTest::clickDuringTheFallbackThatWinsEndsTheMove_data()
{
    fallbackLevels();
}

// The queued clicks make the user's top row while the fallback lets events run.
void frmVSMaquinaTest::clickDuringTheFallbackThatWinsEndsTheMove()
{
    QFETCH(int, level);
    // If the reply went on after the win, this draw would put a cross in the centre.
    VersusRig rig({4});
    rig.userOpens();
    ::level(rig.window, level)->click();
    click(rig.window, 0);
    postClick(cell(rig.window, 1));
    postClick(cell(rig.window, 2));

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("OOO|...|..."));
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("El círculo gana!!!")});
    QCOMPARE(circleScore(rig.window)->text(), QStringLiteral("1"));
    QVERIFY(decided(rig.window, rig.messages));
    // The queued circle in 1 must not leave a reply armed behind the decided game.
    QVERIFY(!replyTimer(rig.window)->isActive());
}

void frmVSMaquinaTest::restartDuringTheFallbackStartsTheNewGame_data()
{
    QTest::addColumn<bool>("userStarts");
    QTest::newRow("computer opens the new game") << false;
    QTest::newRow("user opens the new game") << true;
}

void frmVSMaquinaTest::restartDuringTheFallbackStartsTheNewGame()
{
    QFETCH(bool, userStarts);
    // The first value is for the interrupted reply and the second for the computer's opening move
    // in the new game.
    VersusRig rig({4, 6});
    rig.userOpens();
    click(rig.window, 0);
    ::userStarts(rig.window)->setChecked(userStarts);
    // Queued, so the restart happens while the tick is still running, and the old reply must not
    // place its cross on the new board.
    postClick(restartButton(rig.window));

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("...|...|..."));
    QCOMPARE(replyTimer(rig.window)->isActive(), !userStarts);
    if (userStarts) {
        click(rig.window, 4);
        QCOMPARE(rows(board(rig.window)), QStringLiteral("...|.O.|..."));
    } else {
        // The interrupted reply has used up the 4 without placing it, so the opening cross lands
        // on 6.
        QVERIFY(fireTick(rig.window));
        QCOMPARE(rows(board(rig.window)), QStringLiteral("...|...|X.."));
    }
    QVERIFY(rig.messages.shown.isEmpty());
    // One move in either row, the circle in 4 or the cross in 6: nothing of the old game is
    // counted.
    QCOMPARE(countedMoves(rig.window), 1);
}

// The cells are written without moves, so the count says the board has room.
void frmVSMaquinaTest::fallbackGivesUpOnAFullBoardWhateverTheCount_data()
{
    fallbackLevels();
}

void frmVSMaquinaTest::fallbackGivesUpOnAFullBoardWhateverTheCount()
{
    QFETCH(int, level);
    // The user is not made to open, so the reply armed when the window opened supplies the tick.
    VersusRig rig;
    arrange(rig.window, "OXO|OXX|XOO");
    ::level(rig.window, level)->click();

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("OXO|OXX|XOO"));
    // A single draw shows that the fallback sees the full board and stops, where drawing until a
    // free cell came up would never end.
    QCOMPARE(rig.fractions.draws, 1);
    QVERIFY(rig.messages.shown.isEmpty());
    // The tick is counted as a move although it placed nothing; the arranged cells are not
    // counted.
    QCOMPARE(countedMoves(rig.window), 1);
}

// A click handled in the fallback arms the timer anew, and Qt delivers a re-armed timer
// inside a running handler; here the tick comes while the fallback lets events run.
void frmVSMaquinaTest::tickDeliveredDuringATickIsNotHandled()
{
    VersusRig rig({0, 4, 5});
    rig.userOpens();
    click(rig.window, 0);
    postClick(cell(rig.window, 8));
    // Queued behind the click, so both are handled in that order while the reply is still running.
    QMetaObject::invokeMethod(replyTimer(rig.window), "timeout", Qt::QueuedConnection);

    QVERIFY(fireTick(rig.window));
    // Delivers whatever is still queued, so a late tick would show in the checks below.
    QCoreApplication::processEvents();

    // The draw of 0 is refused and 4 is free, giving one cross. Had the inner tick been handled
    // too, there would be a second cross and a fourth move.
    QCOMPARE(rows(board(rig.window)), QStringLiteral("O..|.X.|..O"));
    QVERIFY(!replyTimer(rig.window)->isActive());
    QCOMPARE(countedMoves(rig.window), 3);
}

void frmVSMaquinaTest::switchButtonAsksForTheTwoPlayerGame()
{
    VersusRig rig;
    switchButton(rig.window)->click();
    // The rig's navigator notes the request, so the test can read which game was asked for.
    QCOMPARE(rig.navigator.asked, QStringList{QStringLiteral("two-player")});
}

QTEST_MAIN(frmVSMaquinaTest)
#include "tst_frmVSMaquina.moc"
