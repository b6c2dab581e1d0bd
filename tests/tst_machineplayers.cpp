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
    std::string rows = "OXOOXXXOO";
    rows[emptyCell] = '.';
    arrange(rig.window, rows);
    rig.window.level(1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rig.window.cell(emptyCell)->text(), QStringLiteral("X"));
    QCOMPARE(rig.window.moves(), 1);
}

void MachinePlayersTest::lowDoesNothingOnAFullBoard()
{
    VersusRig rig;
    arrange(rig.window, "OXO|OXX|XOO");
    rig.window.level(1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(rig.window.board()), QStringLiteral("OXO|OXX|XOO"));
    QCOMPARE(rig.window.moves(), 0);
    QCOMPARE(rig.fractions.draws, 0);
    QVERIFY(rig.messages.shown.isEmpty());
}

void MachinePlayersTest::mediumAndHighBlockTheFirstThreatOrDraw_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cell");
    for (int level : {2, 3}) {
        for (const MoveCase &c : blockingCases)
            QTest::addRow("%s, %s", level == 2 ? "medium" : "high", c.name) << level << c.before << c.cell;
    }
}

void MachinePlayersTest::mediumAndHighBlockTheFirstThreatOrDraw()
{
    QFETCH(int, level);
    QFETCH(QString, before);
    QFETCH(int, cell);
    VersusRig rig({8});
    arrange(rig.window, before.toStdString());
    rig.window.level(level)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    Board expected = boardFromString(before.toStdString());
    expected[cell] = Mark::Cross;
    QCOMPARE(rows(rig.window.board()), rows(expected));
    QCOMPARE(rig.window.moves(), 1);
}

void MachinePlayersTest::mediumNeverCompletesItsOwnLine()
{
    VersusRig rig({7});
    arrange(rig.window, "XX.|O..|...");

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(rig.window.board()), QStringLiteral("XX.|O..|.X."));
    QCOMPARE(rig.window.moves(), 1);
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
    rig.window.level(3)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rig.window.cell(cell)->text(), QStringLiteral("X"));
    QCOMPARE(rig.window.moves(), 1);
    QCOMPARE(rig.fractions.draws, 0);
    QCOMPARE(rig.messages.shown, QStringList{QStringLiteral("La cruz gana!!!")});
}

void MachinePlayersTest::highWinIsAnnouncedAndScoredAfterTheBoxCloses()
{
    VersusRig rig;
    arrange(rig.window, "OO.|XX.|O..");
    rig.window.level(3)->setChecked(true);
    QString scoreWhileOpen = QStringLiteral("unseen");
    rig.messages.onShow = [&](const QString &) { scoreWhileOpen = rig.window.crossScore()->text(); };

    QVERIFY(fireTick(rig.window));

    QCOMPARE(scoreWhileOpen, QString());
    QCOMPARE(rig.window.crossScore()->text(), QStringLiteral("1"));
    QVERIFY(rig.window.isGameOver());
    QVERIFY(!rig.window.replyTimer()->isActive());
}

QTEST_MAIN(MachinePlayersTest)
#include "tst_machineplayers.moc"
