/*
 * Checks checkLines against lineScan on all boards, then against expected winners on a few chosen
 * ones. The first test shows that the two agree; the second pins down what the answer is,
 * including which line counts when a board holds several.
 */
#include "versus/resultcheck.h"

#include <QTest>

Q_DECLARE_METATYPE(Mark)

class ResultCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheSameLineAsTheLineScanOnEveryBoard();
    void decidesTheseBoards_data();
    void decidesTheseBoards();
};

// Every one of the 3^9 ways to fill the cells, whether or not play can reach it.
void ResultCheckTest::findsTheSameLineAsTheLineScanOnEveryBoard()
{
    const Mark marks[] = {Mark::None, Mark::Cross, Mark::Circle};
    for (int code = 0; code < 19683; ++code) {
        Board board{};
        // The code is read as a base-3 number with cell 0 as its lowest digit: 5 is 2 + 1*3, which
        // puts a circle in cell 0 and a cross in cell 1.
        for (int i = 0, rest = code; i < 9; ++i, rest /= 3)
            board[i] = marks[rest % 3];
        if (checkLines(board) != lineScan(board))
            QFAIL(qPrintable(QStringLiteral("board %1 decided differently").arg(code)));
    }
}

void ResultCheckTest::decidesTheseBoards_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<Mark>("winner");

    QTest::newRow("empty board") << "...|...|..." << Mark::None;
    // Both diagonals hold three equal cells here, but empty ones, which must not count as a line.
    QTest::newRow("empty diagonals beside marks") << ".X.|O.O|.X." << Mark::None;
    QTest::newRow("two crosses and an empty cell") << "X..|.X.|..." << Mark::None;
    QTest::newRow("full board without a line") << "OXO|OXX|XOO" << Mark::None;
    QTest::newRow("middle row and middle column at once") << "XOX|OOO|XOX" << Mark::Circle;
    QTest::newRow("falling diagonal") << "XO.|OX.|..X" << Mark::Cross;
    QTest::newRow("rising diagonal") << "XXO|XO.|O.." << Mark::Circle;
    QTest::newRow("a row before a later row") << "OOO|...|XXX" << Mark::Circle;
}

void ResultCheckTest::decidesTheseBoards()
{
    QFETCH(QString, rows);
    QFETCH(Mark, winner);
    QCOMPARE(checkLines(boardFromString(rows.toStdString())), winner);
}

QTEST_APPLESS_MAIN(ResultCheckTest)
#include "tst_resultcheck.moc"
