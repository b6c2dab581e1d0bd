/*
 * Plays by clicking cells and reads the result from what the window shows: the marks, the two
 * scores, the messages recorded by the rig and the names given to screen readers. Cells are
 * numbered 0 to 8 row by row, and rows() writes the board as three groups, so a lone cross in cell
 * 4 is ...|.X.|... there. A click does not say whose mark it places; that follows from the turn,
 * which passes with each mark and outlives a restart. Every test gets a fresh rig, so scores and
 * turn start over.
 */
#include "boards.h"
#include "probes.h"
#include "twoplayerrig.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace game;
using namespace rules;
using namespace widgets;

// Two people playing on one computer.
class TwoPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no row sees the board or scores of another.
    void init();
    void cleanup();

    void marksAlternateStartingWithTheCross();
    void clickOnAnOccupiedCellChangesNothing();
    void moveCompletingTwoLinesIsAnnouncedAndScoredOnce();
    void scoreRisesOnlyAfterTheBoxIsClosed();
    void circleWinsAreScoredForTheCircle();
    void afterAWinEveryClickOnlyReminds_data();
    void afterAWinEveryClickOnlyReminds();
    void restartClearsTheBoardButKeepsScoresAndTurn_data();
    void restartClearsTheBoardButKeepsScoresAndTurn();
    void fullBoardWithoutALineShowsNothing();
    void restartEmptiesWhatTheResultCheckReads();
    void clickOnAnOccupiedCellLeavesWhatTheResultCheckReads();
    void scoresCountPastTen();
    void menusAndSwitchAskForTheirWindows();
    void screenReadersNameEachCellByItsRowColumnAndMark_data();
    void screenReadersNameEachCellByItsRowColumnAndMark();

private:
    void play(std::initializer_list<int> cells);
    void restart();

    // Owns the window that the pointer below refers to; between cleanup() and the next init() that
    // pointer must not be used.
    std::unique_ptr<TwoPlayerRig> rig;
    frmUnoVsUno *window = nullptr;
};

void TwoPlayerTest::init()
{
    rig = std::make_unique<TwoPlayerRig>();
    window = &rig->window;
}

void TwoPlayerTest::cleanup()
{
    rig.reset();
}

void TwoPlayerTest::play(std::initializer_list<int> cells)
{
    for (int cell : cells)
        ::click(*window, cell);
}

void TwoPlayerTest::restart()
{
    QTest::mouseClick(restartButton(*window), Qt::LeftButton);
}

void TwoPlayerTest::marksAlternateStartingWithTheCross()
{
    click(*window, 4);
    QCOMPARE(rows(board(*window)), QStringLiteral("...|.X.|..."));
    click(*window, 0);
    QCOMPARE(rows(board(*window)), QStringLiteral("O..|.X.|..."));
    click(*window, 8);
    QCOMPARE(rows(board(*window)), QStringLiteral("O..|.X.|..X"));
}

void TwoPlayerTest::clickOnAnOccupiedCellChangesNothing()
{
    // The refused second click must not use up the turn: the circle is still due and takes cell 0
    // next.
    play({4, 4});
    QCOMPARE(rows(board(*window)), QStringLiteral("...|.X.|..."));
    click(*window, 0);
    QCOMPARE(rows(board(*window)), QStringLiteral("O..|.X.|..."));
    QVERIFY(rig->messages.shown.isEmpty());
}

void TwoPlayerTest::moveCompletingTwoLinesIsAnnouncedAndScoredOnce()
{
    // The last cross, in cell 0, completes the top row and the falling diagonal.
    play({1, 3, 2, 5, 4, 6, 8, 7, 0});

    QCOMPARE(rows(board(*window)), QStringLiteral("XXX|OXO|OOX"));
    QCOMPARE(rig->messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});
    QCOMPARE(crossScore(*window)->text(), QStringLiteral("1"));
    // A score shows nothing, not 0, until its side first wins.
    QCOMPARE(circleScore(*window)->text(), QString());
    QVERIFY(decided(*window, rig->messages));
}

void TwoPlayerTest::scoreRisesOnlyAfterTheBoxIsClosed()
{
    // Tells a box that never opened from one opened while the score was still empty.
    QString scoreWhileOpen = QStringLiteral("unseen");
    bool gameOverWhileOpen = false;
    // Runs while the message box is up. It refers to locals of this test, so no message may come
    // after the test returns.
    rig->messages.onShow = [&](const QString &text) {
        // A reminder raised by the decided() check below would call this handler again, so it is
        // passed over.
        if (text == restartReminder())
            return;
        scoreWhileOpen = crossScore(*window)->text();
        gameOverWhileOpen = decided(*window, rig->messages);
    };

    play({0, 3, 1, 4, 2});

    QCOMPARE(scoreWhileOpen, QString());
    QVERIFY(gameOverWhileOpen);
    QCOMPARE(crossScore(*window)->text(), QStringLiteral("1"));
}

void TwoPlayerTest::circleWinsAreScoredForTheCircle()
{
    // The circle gets 2, 4 and 6, the rising diagonal, with the sixth mark; the crosses in 0, 1
    // and 8 make no line.
    play({0, 2, 1, 4, 8, 6});

    QCOMPARE(rig->messages.shown, QStringList{QStringLiteral("El círculo gana!!!")});
    QCOMPARE(circleScore(*window)->text(), QStringLiteral("1"));
    QCOMPARE(crossScore(*window)->text(), QString());
}

void TwoPlayerTest::afterAWinEveryClickOnlyReminds_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("empty cell") << 8;
    QTest::newRow("occupied cell") << 0;
}

void TwoPlayerTest::afterAWinEveryClickOnlyReminds()
{
    QFETCH(int, cell);
    play({0, 3, 1, 4, 2});
    rig->messages.shown.clear();

    click(*window, cell);
    click(*window, cell);

    const QString reminder = QStringLiteral("Presione reiniciar para jugar una nueva partida");
    QCOMPARE(rig->messages.shown, QStringList({reminder, reminder}));
    QCOMPARE(rows(board(*window)), QStringLiteral("XXX|OO.|..."));
    QCOMPARE(crossScore(*window)->text(), QStringLiteral("1"));
}

void TwoPlayerTest::restartClearsTheBoardButKeepsScoresAndTurn_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("Jugar de nuevo button") << false;
    QTest::newRow("Jugar de nuevo menu item") << true;
}

void TwoPlayerTest::restartClearsTheBoardButKeepsScoresAndTurn()
{
    QFETCH(bool, fromMenu);
    play({0, 3, 1, 4, 2}); // the cross wins, so the circle opens the next game
    restart();
    play({0, 3}); // O at 0, X at 3: the circle is due

    if (fromMenu)
        againItem(*window)->trigger();
    else
        restart();

    QCOMPARE(rows(board(*window)), QStringLiteral("...|...|..."));
    QCOMPARE(crossScore(*window)->text(), QStringLiteral("1"));
    // A circle here shows that the restart left the turn alone; a reset would have given a cross.
    click(*window, 4);
    QCOMPARE(rows(board(*window)), QStringLiteral("...|.O.|..."));
}

void TwoPlayerTest::fullBoardWithoutALineShowsNothing()
{
    play({0, 1, 2, 4, 3, 5, 7, 6, 8});
    QCOMPARE(rows(board(*window)), QStringLiteral("XOX|XOO|OXX"));

    // A draw is not treated as a decided game: the click meets an occupied cell and brings no
    // reminder.
    click(*window, 4);
    QCOMPARE(rows(board(*window)), QStringLiteral("XOX|XOO|OXX"));
    QVERIFY(rig->messages.shown.isEmpty());
    QCOMPARE(crossScore(*window)->text(), QString());
    QCOMPARE(circleScore(*window)->text(), QString());

    // The cross placed the ninth mark, so the circle opens the next game.
    restart();
    click(*window, 4);
    QCOMPARE(rows(board(*window)), QStringLiteral("...|.O.|..."));
}

// Crosses left over from the last game would complete the top row with this one's cross.
void TwoPlayerTest::restartEmptiesWhatTheResultCheckReads()
{
    // Four marks bring the turn back to the cross, so its next mark goes to cell 2. The circles
    // left in 3 and 4 would likewise form a row with the one in 5.
    play({0, 3, 1, 4});
    restart();
    play({2, 5});
    QCOMPARE(rows(board(*window)), QStringLiteral("..X|..O|..."));
    QVERIFY(rig->messages.shown.isEmpty());
}

// A circle recorded in the centre would complete the middle row with the circles beside it.
void TwoPlayerTest::clickOnAnOccupiedCellLeavesWhatTheResultCheckReads()
{
    // X in 4, a refused click, O in 3, X in 0, O in 5: the circles end up on both sides of the
    // centre cross.
    play({4, 4, 3, 0, 5});
    QCOMPARE(rows(board(*window)), QStringLiteral("X..|OXO|..."));
    QVERIFY(rig->messages.shown.isEmpty());
}

void TwoPlayerTest::scoresCountPastTen()
{
    // The opener takes the top row; the loser opens the next game, so the wins alternate.
    QStringList crossScores;
    // A win takes five marks, so the turn changes hands from game to game: the cross wins the even
    // games from 0 to 20, eleven in all, and the circle the ten between.
    for (int game = 0; game < 21; ++game) {
        play({0, 3, 1, 4, 2});
        if (game % 2 == 0)
            crossScores.append(crossScore(*window)->text());
        restart();
    }
    QCOMPARE(crossScores, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    QCOMPARE(circleScore(*window)->text(), QStringLiteral("10"));
    QCOMPARE(rig->messages.shown.size(), 21);
}

void TwoPlayerTest::menusAndSwitchAskForTheirWindows()
{
    QTest::mouseClick(switchButton(*window), Qt::LeftButton);
    window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    window->findChild<QAction *>(QStringLiteral("mnuEnd"))->trigger();
    QCOMPARE(rig->navigator.asked,
             (QStringList{QStringLiteral("versus"), QStringLiteral("about"), QStringLiteral("end")}));
}

void TwoPlayerTest::screenReadersNameEachCellByItsRowColumnAndMark_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    // Cell 5 is in row 5 / 3 + 1 = 2 and column 5 % 3 + 1 = 3.
    QTest::newRow("a cross in row 2, column 3") << QList<int>{5} << 5 << "Fila 2, columna 3: X";
    QTest::newRow("a circle in row 1, column 2") << QList<int>{0, 1} << 1 << "Fila 1, columna 2: O";
    QTest::newRow("an empty cell in row 3, column 2") << QList<int>{0} << 7 << "Fila 3, columna 2: vacía";
    // A move of -1 stands for a restart.
    QTest::newRow("a cell cleared by the restart") << QList<int>{6, -1} << 6 << "Fila 3, columna 1: vacía";
}

// What a screen reader is handed for a cell: its place, then its mark.
void TwoPlayerTest::screenReadersNameEachCellByItsRowColumnAndMark()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, cell);
    QFETCH(QString, name);
    for (const int move : moves) {
        if (move < 0)
            restart();
        else
            click(*window, move);
    }
    // The :: reaches the helper that the local cell hides. Qt keeps the interface, so it is not
    // deleted here.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(::cell(*window, cell));
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), name);
}

QTEST_MAIN(TwoPlayerTest)
#include "tst_twoplayer.moc"
