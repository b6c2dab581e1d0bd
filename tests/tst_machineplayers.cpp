/*
 * Checks what the computer player does on one timer tick at each of its three levels. A case
 * arranges a board in a rig, picks a level where it needs one, fires the tick and then compares
 * the window with what that level should have done. The _data functions supply rows to the test of
 * the same name. Besides the board, the cases read the messages shown, the fractions drawn and the
 * counted moves, so a right mark reached in a wrong way fails too.
 */
#include "versusrig.h"

#include <QLabel>
#include <QRadioButton>

// Each case arranges a board for the computer's opening tick, which is armed at load.
class MachinePlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void lowFillsTheLastEmptyCellWhereverItIs_data();
    void lowFillsTheLastEmptyCellWhereverItIs();
    void lowDoesNothingOnAFullBoard();
    void mediumAndHighBlockTheFirstThreatOrDraw_data();
    void mediumAndHighBlockTheFirstThreatOrDraw();
    void mediumNeverCompletesItsOwnLine();
    void highCompletesItsFirstLineBeforeBlocking_data();
    void highCompletesItsFirstLineBeforeBlocking();
    void highWinIsAnnouncedAndScoredAfterTheBoxCloses();
};

// A full board without a line, one cell at a time left empty.
void MachinePlayersTest::lowFillsTheLastEmptyCellWhereverItIs_data()
{
    QTest::addColumn<int>("emptyCell");
    for (int cell = 0; cell < 9; ++cell)
        QTest::addRow("cell %d", cell) << cell;
}

void MachinePlayersTest::lowFillsTheLastEmptyCellWhereverItIs()
{
    QFETCH(int, emptyCell);
    VersusRig rig;
    // Nine characters without bars, so the cell number is also the string index: cell 4 empty
    // gives "OXOO.XXOO".
    std::string rows = "OXOOXXXOO";
    rows[emptyCell] = '.';
    arrange(rig.window, rows);
    level(rig.window, 1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    // With cell 3 empty the cross makes the middle row XXX and a message appears; with cell 0
    // empty it makes no line and the move is counted.
    QCOMPARE(cell(rig.window, emptyCell)->text(), QStringLiteral("X"));
    // Some of these crosses complete a line; the count of a decided game no longer acts.
    if (rig.messages.shown.isEmpty())
        QCOMPARE(countedMoves(rig.window), 1);
}

void MachinePlayersTest::lowDoesNothingOnAFullBoard()
{
    VersusRig rig;
    arrange(rig.window, "OXO|OXX|XOO");
    level(rig.window, 1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("OXO|OXX|XOO"));
    // With no empty cell to choose, the tick has to end without drawing a fraction.
    QCOMPARE(rig.fractions.draws, 0);
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(rig.window), 0);
}

void MachinePlayersTest::mediumAndHighBlockTheFirstThreatOrDraw_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cell");
    // Both levels run the same cases and must answer each board with the same cell.
    for (int level : {2, 3}) {
        for (const MoveCase &c : blockingCases)
            QTest::addRow("%s, %s", level == 2 ? "medium" : "high", c.name) << level << c.before << c.cell;
    }
}

void MachinePlayersTest::mediumAndHighBlockTheFirstThreatOrDraw()
{
    // The fetched variable hides the helper function of the same name, hence ::level below.
    QFETCH(int, level);
    QFETCH(QString, before);
    QFETCH(int, cell);
    VersusRig rig({8});
    arrange(rig.window, before.toStdString());
    ::level(rig.window, level)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    // Comparing the whole board also catches a second mark or a changed cell elsewhere.
    Board expected = boardFromString(before.toStdString());
    expected[cell] = Mark::Cross;
    QCOMPARE(rows(board(rig.window)), rows(expected));
    QCOMPARE(countedMoves(rig.window), 1);
}

void MachinePlayersTest::mediumNeverCompletesItsOwnLine()
{
    VersusRig rig({7});
    // No level is chosen, so this relies on the window starting at medium. Cell 2 would complete
    // the top row, yet the cross is expected in cell 7, the number given to the rig.
    arrange(rig.window, "XX.|O..|...");

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), QStringLiteral("XX.|O..|.X."));
    QCOMPARE(countedMoves(rig.window), 1);
}

void MachinePlayersTest::highCompletesItsFirstLineBeforeBlocking_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cell");

    for (const MoveCase &c : winningCases)
        QTest::newRow(c.name) << QString::fromLatin1(c.before) << c.cell;
}

void MachinePlayersTest::highCompletesItsFirstLineBeforeBlocking()
{
    QFETCH(QString, before);
    QFETCH(int, cell);
    VersusRig rig;
    arrange(rig.window, before.toStdString());
    level(rig.window, 3)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(::cell(rig.window, cell)->text(), QStringLiteral("X"));
    // The winning cell is found from the board alone, so no fraction may be drawn.
    QCOMPARE(rig.fractions.draws, 0);
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});
}

void MachinePlayersTest::highWinIsAnnouncedAndScoredAfterTheBoxCloses()
{
    VersusRig rig;
    // Cross can win at cell 5 while circle threatens cell 2.
    arrange(rig.window, "OO.|XX.|O..");
    level(rig.window, 3)->setChecked(true);
    // A non-empty start value, so the empty score expected below also proves that the callback
    // ran.
    QString scoreWhileOpen = QStringLiteral("unseen");
    rig.messages.onShow = [&](const QString &) { scoreWhileOpen = crossScore(rig.window)->text(); };

    QVERIFY(fireTick(rig.window));

    QCOMPARE(scoreWhileOpen, QString());
    QCOMPARE(crossScore(rig.window)->text(), QStringLiteral("1"));
    QVERIFY(decided(rig.window, rig.messages));
    // The decided game must leave no reply pending.
    QVERIFY(!replyTimer(rig.window)->isActive());
}

QTEST_MAIN(MachinePlayersTest)
#include "tst_machineplayers.moc"
