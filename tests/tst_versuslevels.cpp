#include "versusrig.h"

#include <QRadioButton>

// Each case arranges a board for the computer's opening tick, which is armed at load.
class MachinePlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void lowFillsTheLastEmptyCellWhereverItIs_data();
    void lowFillsTheLastEmptyCellWhereverItIs();
    void lowDoesNothingOnAFullBoard();
    void eachLevelAnswersWithItsOwnPlayer_data();
    void eachLevelAnswersWithItsOwnPlayer();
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
    level(rig.window, 1)->setChecked(true);

    QVERIFY(fireTick(rig.window));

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
    QCOMPARE(rig.fractions.draws, 0);
    QVERIFY(rig.messages.shown.isEmpty());
    QCOMPARE(countedMoves(rig.window), 0);
}

void MachinePlayersTest::eachLevelAnswersWithItsOwnPlayer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");
    // The user threatens the top row, the computer the middle row; the draw gives cell 8.
    QTest::newRow("baja draws") << 1 << "OO.|XX.|..X" << QStringList{};
    QTest::newRow("media blocks") << 2 << "OOX|XX.|..." << QStringList{};
    QTest::newRow("alta wins") << 3 << "OO.|XXX|..." << QStringList{QStringLiteral("La cruz gana!!!")};
}

void MachinePlayersTest::eachLevelAnswersWithItsOwnPlayer()
{
    QFETCH(int, level);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    VersusRig rig({8});
    arrange(rig.window, "OO.|XX.|...");
    ::level(rig.window, level)->setChecked(true);

    QVERIFY(fireTick(rig.window));

    QCOMPARE(rows(board(rig.window)), after);
    QCOMPARE(rig.messages.shown, messages);
    if (messages.isEmpty())
        QCOMPARE(countedMoves(rig.window), 1);
}

void MachinePlayersTest::highWinIsAnnouncedAndScoredAfterTheBoxCloses()
{
    VersusRig rig;
    arrange(rig.window, "OO.|XX.|O..");
    level(rig.window, 3)->setChecked(true);
    QString scoreWhileOpen = QStringLiteral("unseen");
    rig.messages.onShow = [&](const QString &) { scoreWhileOpen = crossScore(rig.window)->text(); };

    QVERIFY(fireTick(rig.window));

    QCOMPARE(scoreWhileOpen, QString());
    QCOMPARE(crossScore(rig.window)->text(), QStringLiteral("1"));
    QVERIFY(decided(rig.window, rig.messages));
    QVERIFY(!replyTimer(rig.window)->isActive());
}

QTEST_MAIN(MachinePlayersTest)
#include "tst_versuslevels.moc"
