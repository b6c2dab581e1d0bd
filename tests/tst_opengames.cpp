/*
 * Plays in the two game windows, switches between them and ends the program, checking that a
 * switch brings back the same window with its game. Windows are opened through the window rules
 * and found again with shownWindow, whose address is compared with the first one. Moves come from
 * clicks and from ticks of the reply timer, and boards are compared as text, where dots are empty
 * cells and bars part the rows. The test of the exit status runs a real event loop with the
 * program's own quit service in place of the rig's counter.
 */
#include "testrig.h"
#include "ticks.h"
#include "versusrig.h"

#include "app/quitapplication.h"
#include "game/frmUnoVsUno.h"

#include <QAction>
#include <QTimer>

#include <algorithm>

// The game windows as the program opens them, one another and the end of the program.
class OpenGamesTest : public QObject
{
    Q_OBJECT

private slots:
    void computerOpensHalfASecondAfterLoadWhateverCheck1Shows();
    void bothGameWindowsOpenEachOtherAndKeepTheirGames();
    void switchingToTheComputerGameKeepsTheTwoPlayerGame();
    void switchingToAMinimizedGameWindowRestoresIt_data();
    void switchingToAMinimizedGameWindowRestoresIt();
    void salirEndsTheProgramWithTheOtherGameOpen();
    void aNormalEndLeavesTheEventLoopWithStatusZero();
};

// The program's own generator, seeded at load, makes this move.
void OpenGamesTest::computerOpensHalfASecondAfterLoadWhateverCheck1Shows()
{
    TestRig rig;
    versus::frmVSMaquina &w = rig.windows.show<versus::frmVSMaquina>();
    userStarts(w)->setChecked(true);

    QVERIFY(deliverTick(replyTimer(w)));
    // A reply timer still active after the tick would fire again and could place a second cross.
    QVERIFY(!replyTimer(w)->isActive());

    const rules::Board opened = board(w);
    // The drawn cell is not known beforehand, so marks are counted: one cross and eight empty
    // cells make nine, which leaves no room for a circle.
    QCOMPARE(std::ranges::count(opened, rules::Mark::Cross), 1);
    QCOMPARE(std::ranges::count(opened, rules::Mark::None), 8);
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(w), 1);
}

void OpenGamesTest::bothGameWindowsOpenEachOtherAndKeepTheirGames()
{
    // The single scripted draw, 4, puts the computer's cross in the centre; cells count from 0,
    // row by row.
    TestRig rig([] { return std::make_unique<ScriptedFractions>(QList<int>{4}); });
    versus::frmVSMaquina &versus = rig.windows.show<versus::frmVSMaquina>();
    userStarts(versus)->setChecked(true);
    // Checking the box does not change the game already loaded, which the computer opens. The
    // restart begins one that follows the box, so the click on cell 0 places the user's circle.
    restartButton(versus)->click();
    click(versus, 0);
    QVERIFY(fireTick(versus));

    switchButton(versus)->click();
    auto *twoPlayer = shownWindow<game::frmUnoVsUno>();
    QVERIFY(twoPlayer);
    QVERIFY(twoPlayer->isVisible());
    QTest::mouseClick(cell(*twoPlayer, 8), Qt::LeftButton);
    QCOMPARE(rows(board(*twoPlayer)), QStringLiteral("...|...|..X"));

    const auto buttons = twoPlayer->findChildren<QPushButton *>();
    const auto toVersus = std::ranges::find(buttons, QStringLiteral("Vs Máquina"), &QPushButton::text);
    // A failed check leaves the test here, before the end iterator could be dereferenced.
    QVERIFY(toVersus != buttons.end());
    (*toVersus)->click();
    QCOMPARE(shownWindow<versus::frmVSMaquina>(), &versus);
    QVERIFY(versus.isVisible());
    QCOMPARE(rows(board(versus)), QStringLiteral("O..|.X.|..."));

    switchButton(versus)->click();
    QCOMPARE(shownWindow<game::frmUnoVsUno>(), twoPlayer);
    // The turn survives the switch too: the cross went to cell 8, so this click places a circle.
    QTest::mouseClick(cell(*twoPlayer, 0), Qt::LeftButton);
    QCOMPARE(rows(board(*twoPlayer)), QStringLiteral("O..|...|..X"));
    // One circle and one cross; the moves in the two-player window do not count here.
    QCOMPARE(countedMoves(versus), 2);
}

void OpenGamesTest::switchingToTheComputerGameKeepsTheTwoPlayerGame()
{
    TestRig rig;
    game::frmUnoVsUno &window = rig.windows.show<game::frmUnoVsUno>();
    // The cross takes 0, 1 and 2 and the circle 3 and 4, so the fifth click wins the top row and
    // scores the point checked below.
    for (int i : {0, 3, 1, 4, 2})
        QTest::mouseClick(cell(window, i), Qt::LeftButton);
    QTest::mouseClick(restartButton(window), Qt::LeftButton);
    // The loser opens the next game, so this mark is a circle.
    QTest::mouseClick(cell(window, 8), Qt::LeftButton);

    QTest::mouseClick(switchButton(window), Qt::LeftButton);
    auto *versus = shownWindow<versus::frmVSMaquina>();
    QVERIFY(versus && versus->isVisible());
    QVERIFY(window.isVisible());

    QTest::mouseClick(switchButton(*versus), Qt::LeftButton);
    QCOMPARE(shownWindow<game::frmUnoVsUno>(), &window);
    QCOMPARE(rows(board(window)), QStringLiteral("...|...|..O"));
    QCOMPARE(crossScore(window)->text(), QStringLiteral("1"));
    QTest::mouseClick(cell(window, 4), Qt::LeftButton);
    QCOMPARE(rows(board(window)), QStringLiteral("...|.X.|..O"));
}

void OpenGamesTest::switchingToAMinimizedGameWindowRestoresIt_data()
{
    QTest::addColumn<QString>("minimized");
    QTest::addColumn<QString>("other");
    QTest::newRow("two-player window") << "frmUnoVsUno"
                                       << "frmVSMaquina";
    QTest::newRow("computer window") << "frmVSMaquina"
                                     << "frmUnoVsUno";
}

// The user minimized the game that the other window's button switches to: the switch brings
// it back as it was before, not just to the front of the task bar.
void OpenGamesTest::switchingToAMinimizedGameWindowRestoresIt()
{
    QFETCH(QString, minimized);
    QFETCH(QString, other);
    TestRig rig;
    game::GameWindow &window = showGame(rig.windows, minimized);
    game::GameWindow &switchingFrom = showGame(rig.windows, other);
    window.showMinimized();
    QCoreApplication::processEvents();
    // Without this check the test would also pass on a window that had not been minimized at all.
    QVERIFY(window.isMinimized());

    QTest::mouseClick(switchButton(switchingFrom), Qt::LeftButton);

    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
    QCOMPARE(rig.programEnd.ends, 0);
}

void OpenGamesTest::salirEndsTheProgramWithTheOtherGameOpen()
{
    TestRig rig;
    game::frmUnoVsUno &window = rig.windows.show<game::frmUnoVsUno>();
    // With a second game open, the end must come from the menu entry and not from the last window
    // closing.
    rig.windows.show<versus::frmVSMaquina>();
    window.findChild<QAction *>(QStringLiteral("mnuEnd"))->trigger();
    QCOMPARE(rig.programEnd.ends, 1);
}

// Whatever runs the program, the desktop or a script, reads another status as a failure.
void OpenGamesTest::aNormalEndLeavesTheEventLoopWithStatusZero()
{
    FakeMessages messages;
    app::QuitApplication end;
    FakeStore store;
    FakeLauncher launcher;
    FakeScreenReader screenReader;
    // Declared after the services it is built on, so it is destroyed before them.
    app::WindowRules windows(messages, end, store, launcher, screenReader);
    game::frmUnoVsUno &window = windows.show<game::frmUnoVsUno>();
    // The zero timer fires once exec() is running. Triggered directly, the menu entry would ask
    // for the end before there was a loop to leave.
    QTimer::singleShot(0, window.findChild<QAction *>(QStringLiteral("mnuEnd")), &QAction::trigger);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(OpenGamesTest)
#include "tst_opengames.moc"
