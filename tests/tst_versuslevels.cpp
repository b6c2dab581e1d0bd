/*
 * Tests the computer's move at its three levels, chosen with the radio buttons 1 (baja), 2 (media)
 * and 3 (alta). Each test puts a board in place, picks the level and only then fires the timer
 * tick that makes the computer move; board, messages, scores or counted moves are read afterwards.
 * The computer plays the cross and the user the circle. A number given to the rig settles which
 * cell a draw yields.
 */
#include "versusrig.h"

#include <QRadioButton>

// Each case arranges a board for the computer's opening tick, which is armed at load.
class VersusLevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void lowFillsTheLastEmptyCellWhereverItIs_data();
    void lowFillsTheLastEmptyCellWhereverItIs();
    void lowsLastCrossThatCompletesALineWins_data();
    void lowsLastCrossThatCompletesALineWins();
    void lowDoesNothingOnAFullBoard();
    void eachLevelAnswersWithItsOwnPlayer_data();
    void eachLevelAnswersWithItsOwnPlayer();
    void highCompletesItsOwnLineBeforeBlocking();
    void highWinIsAnnouncedAndScoredAfterTheBoxCloses();
};

// A board one cross short of a drawn end, for each cell left empty in turn.
void VersusLevelsTest::lowFillsTheLastEmptyCellWhereverItIs_data()
{
    QTest::addColumn<int>("emptyCell");
    QTest::addColumn<QString>("before");
    // The empty cell of each board matches its place in the list. No board gets a line from the
    // last cross: cell 0 gives XXO|OXX|XOO.
    const char *const drawnButOne[9] = {".XO|OXX|XOO", "X.O|OXX|XOO", "XO.|XXO|OXO", "XOX|.XO|OXO", "XXO|O.X|XOO",
                                        "XXO|OX.|XOO", "XXO|OXX|.OO", "XXO|OOX|X.O", "OXO|OXX|XO."};
    for (int cell = 0; cell < 9; ++cell)
        QTest::addRow("cell %d", cell) << cell << QString::fromLatin1(drawnButOne[cell]);
}

void VersusLevelsTest::lowFillsTheLastEmptyCellWhereverItIs()
{
    QFETCH(int, emptyCell);
    QFETCH(QString, before);
    VersusRig rig;
    arrange(rig.window, before.toStdString());
    level(rig.window, 1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(cell(rig.window, emptyCell)->text(), QStringLiteral("X"));
    QVERIFY(rig.messages.shown.isEmpty());
    // Only the move made by the tick is counted, not the eight marks arranged beforehand.
    QCOMPARE(countedMoves(rig.window), 1);
}

// The last cell completes the cross's line: the rising diagonal, the middle row, the middle column.
void VersusLevelsTest::lowsLastCrossThatCompletesALineWins_data()
{
    QTest::addColumn<int>("emptyCell");
    QTest::addColumn<QString>("before");
    // The cross in 2 joins those in 4 and 6.
    QTest::newRow("rising diagonal") << 2 << "OX.|OXX|XOO";
    QTest::newRow("middle row") << 3 << "OXO|.XX|XOO";
    QTest::newRow("middle column") << 7 << "OXO|OXX|X.O";
}

void VersusLevelsTest::lowsLastCrossThatCompletesALineWins()
{
    QFETCH(int, emptyCell);
    QFETCH(QString, before);
    VersusRig rig;
    arrange(rig.window, before.toStdString());
    level(rig.window, 1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(cell(rig.window, emptyCell)->text(), QStringLiteral("X"));
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});
    QCOMPARE(crossScore(rig.window)->text(), QStringLiteral("1"));
}

void VersusLevelsTest::lowDoesNothingOnAFullBoard()
{
    VersusRig rig;
    arrange(rig.window, "OXO|OXX|XOO");
    level(rig.window, 1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("OXO|OXX|XOO"));
    // The full board has to be noticed before any draw: drawing until an empty cell turns up would
    // never finish here.
    QCOMPARE(rig.fractions.draws, 0);
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(rig.window), 0);
}

void VersusLevelsTest::eachLevelAnswersWithItsOwnPlayer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("after");
    // The user threatens the top row, the computer the middle row; the draw gives cell 8.
    QTest::newRow("baja draws") << 1 << "OO.|XX.|..X";
    // Cell 5 would win for the cross, yet media plays cell 2 to stop the top row; the 8 prepared
    // for a draw goes unused.
    QTest::newRow("media blocks") << 2 << "OOX|XX.|...";
}

void VersusLevelsTest::eachLevelAnswersWithItsOwnPlayer()
{
    QFETCH(int, level);
    QFETCH(QString, after);
    VersusRig rig({8});
    arrange(rig.window, "OO.|XX.|...");
    ::level(rig.window, level)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), after);
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(rig.window), 1);
}

// On the same board as above "alta" takes its own line where "media" blocks the user's.
void VersusLevelsTest::highCompletesItsOwnLineBeforeBlocking()
{
    VersusRig rig({8});
    arrange(rig.window, "OO.|XX.|...");
    level(rig.window, 3)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    // The cross goes to cell 5, and the user's threat on cell 2 is left open because the game is
    // over.
    QCOMPARE(rows(board(rig.window)), QStringLiteral("OO.|XXX|..."));
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});
}

void VersusLevelsTest::highWinIsAnnouncedAndScoredAfterTheBoxCloses()
{
    VersusRig rig;
    arrange(rig.window, "OO.|XX.|O..");
    level(rig.window, 3)->setChecked(true);
    QString scoreWhileOpen = QStringLiteral("unseen");
    // Runs while the box is up and would run again for a later message, so the value is checked
    // before decided() is called.
    rig.messages.onShow = [&](const QString &) { scoreWhileOpen = crossScore(rig.window)->text(); };

    QVERIFY(fireTick(rig.window));

    QCOMPARE(scoreWhileOpen, QString());
    QCOMPARE(crossScore(rig.window)->text(), QStringLiteral("1"));
    QVERIFY(decided(rig.window, rig.messages));
    // A stopped reply timer means the computer makes no move on a decided board.
    QVERIFY(!replyTimer(rig.window)->isActive());
}

QTEST_MAIN(VersusLevelsTest)
#include "tst_versuslevels.moc"
