/*
 * Checks the rules functions against plain values: finding a completed line on a board, turning a
 * caption into a mark and back, and adding a point to a score kept as text. Most cases are table
 * rows, so a new one needs only a row in the matching data slot. Boards are written as three rows
 * of X, O and dots, split by bars.
 */
#include "boards.h"

#include "game/rules/board.h"
#include "game/rules/results.h"

#include <QTest>

using namespace rules;

// The Mark columns below go through Qt's meta-type system; the macro must stay at global scope,
// ahead of their first use.
Q_DECLARE_METATYPE(Mark)

class BoardTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once per row.
    void lineScanFindsTheFirstCompleteLine_data();
    void lineScanFindsTheFirstCompleteLine();
    void rowsAndColumnsAndDiagonalsComeFromTheirOwnBoards();
    void captionsAreMarksOnlyWhenExact_data();
    void captionsAreMarksOnlyWhenExact();
    void addPointCountsInShortestDecimals_data();
    void addPointCountsInShortestDecimals();
};

void BoardTest::lineScanFindsTheFirstCompleteLine_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<Mark>("winner");

    QTest::newRow("empty board") << "...|...|..." << Mark::None;
    QTest::newRow("top row") << "XXX|OO.|..." << Mark::Cross;
    QTest::newRow("middle row") << "X.X|OOO|X.." << Mark::Circle;
    QTest::newRow("bottom row") << "OO.|...|XXX" << Mark::Cross;
    QTest::newRow("left column") << "OX.|OX.|O.." << Mark::Circle;
    QTest::newRow("middle column") << "OX.|.XO|.X." << Mark::Cross;
    QTest::newRow("right column") << "X.O|X.O|..O" << Mark::Circle;
    QTest::newRow("falling diagonal") << "XO.|.XO|..X" << Mark::Cross;
    QTest::newRow("rising diagonal") << "X.O|XO.|O.X" << Mark::Circle;
    // The rising diagonal is cells 2, 4 and 6, all O; the falling one starts X, O and must not end
    // the search.
    QTest::newRow("rising diagonal beside an open falling one") << "XXO|XO.|O.." << Mark::Circle;
    // Both diagonals hold three equal but empty cells, which must not count as a line.
    QTest::newRow("empty diagonals beside marks") << ".X.|O.O|.X." << Mark::None;
    QTest::newRow("middle row and middle column at once") << "XOX|OOO|XOX" << Mark::Circle;
    // The top row and the falling diagonal are both crosses, yet the result is a single mark.
    QTest::newRow("two lines at once are one win") << "XXX|OX.|O.X" << Mark::Cross;
    QTest::newRow("an earlier line decides") << "OOO|XXX|..." << Mark::Circle;
    QTest::newRow("full board without a line") << "XOX|XOO|OXX" << Mark::None;
    QTest::newRow("two of a kind and an empty cell") << "XX.|OO.|..." << Mark::None;
}

void BoardTest::lineScanFindsTheFirstCompleteLine()
{
    QFETCH(QString, board);
    QFETCH(Mark, winner);
    QCOMPARE(lineScan(boardFromString(board.toStdString())), winner);
}

void BoardTest::rowsAndColumnsAndDiagonalsComeFromTheirOwnBoards()
{
    const Board crossRow = boardFromString("XXX|...|...");
    const Board circleDiagonal = boardFromString("O..|.O.|..O");
    const Board empty = boardFromString("...|...|...");

    // Rows are read from the first argument and diagonals from the second, so swapping the boards
    // finds nothing.
    QCOMPARE(lineScan(crossRow, empty), Mark::Cross);
    QCOMPARE(lineScan(empty, crossRow), Mark::None);
    QCOMPARE(lineScan(empty, circleDiagonal), Mark::Circle);
    QCOMPARE(lineScan(circleDiagonal, empty), Mark::None);
}

void BoardTest::captionsAreMarksOnlyWhenExact_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Mark>("mark");

    QTest::newRow("cross") << "X" << Mark::Cross;
    QTest::newRow("circle") << "O" << Mark::Circle;
    QTest::newRow("empty") << "" << Mark::None;
    QTest::newRow("blank") << " " << Mark::None;
    QTest::newRow("lower-case x") << "x" << Mark::None;
    QTest::newRow("zero") << "0" << Mark::None;
}

void BoardTest::captionsAreMarksOnlyWhenExact()
{
    QFETCH(QString, caption);
    QFETCH(Mark, mark);
    QCOMPARE(markFromText(caption), mark);
    // Several captions map to None, so only real marks can be turned back into their caption.
    if (mark != Mark::None)
        QCOMPARE(text(mark), caption);
}

void BoardTest::addPointCountsInShortestDecimals_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // An empty score counts as zero.
    QTest::newRow("first win") << ""
                               << "1";
    QTest::newRow("second win") << "1"
                                << "2";
    QTest::newRow("tenth win") << "9"
                               << "10";
    QTest::newRow("eleventh win") << "10"
                                  << "11";
    // Must be written out in full; six significant digits would give 1e+06.
    QTest::newRow("large score") << "999999"
                                 << "1000000";
}

void BoardTest::addPointCountsInShortestDecimals()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(addPoint(before), after);
}

// Runs without an application object, so tests here cannot use widgets or an event loop.
QTEST_APPLESS_MAIN(BoardTest)
#include "tst_board.moc"
