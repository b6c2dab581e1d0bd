/*
 * Checks the three computer players as functions that take a board, a source of draws and a
 * callback, and return a cell or no value. The high player first completes its own line; it and
 * the medium player block the opponent's threat, and otherwise fall back on drawing. The fallback
 * draws a cell, then asks the callback for the board as events have left it, and draws again if
 * the cell is taken. The low player draws on the board it was given without running events. Counts
 * of draws and callback runs show which path a move took.
 */
#include "boards.h"
#include "scriptedfractions.h"

#include "players/machineplayers.h"

#include <QTest>

#include <optional>

using namespace players;
using namespace rules;

namespace {

// Events that change nothing: the fallback sees the board it started from.
BoardAfterEvents unchanged(const Board &board)
{
    // The callback holds its own copy, so it stays valid after the caller's board is gone.
    return [board] { return std::optional<Board>(board); };
}

} // namespace

// Lets a test table carry a player as a column. The macro specializes a Qt template and so must
// stand outside the namespaces.
Q_DECLARE_METATYPE(MachinePlayer)

class PlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void lowDrawsUntilAnEmptyCellComes();
    void lowPlacesNothingOnAFullBoard();
    void mediumAndHighBlockTheFirstThreatOrDraw_data();
    void mediumAndHighBlockTheFirstThreatOrDraw();
    void mediumNeverCompletesItsOwnLine();
    void highCompletesItsFirstLineWithoutDrawing_data();
    void highCompletesItsFirstLineWithoutDrawing();
    void fallbackJudgesEachDrawOnTheBoardAfterEvents();
    void fallbackGivesUpWhenTheGameIsGone();
    void fallbackGivesUpOnABoardFilledMeanwhile();
};

// The low player lets no events run.
void PlayersTest::lowDrawsUntilAnEmptyCellComes()
{
    const Board board = boardFromString("X..|.O.|..O");
    // Cells 0, 4 and 8 are taken, so the first four draws are refused, the repeated 4 included,
    // and the fifth gives 5.
    ScriptedFractions fractions({0, 4, 4, 8, 5});
    int eventRuns = 0;
    const BoardAfterEvents counted = [&] {
        ++eventRuns;
        return std::optional<Board>(board);
    };
    QCOMPARE(lowMove(board, fractions, counted), 5);
    QCOMPARE(fractions.draws, 5);
    QCOMPARE(eventRuns, 0);
}

void PlayersTest::lowPlacesNothingOnAFullBoard()
{
    ScriptedFractions fractions;
    const Board full = boardFromString("OXO|OXX|XOO");
    QCOMPARE(lowMove(full, fractions, unchanged(full)), std::nullopt);
    // A full board must be noticed before the first draw: drawing until an empty cell came would
    // not end.
    QCOMPARE(fractions.draws, 0);
}

void PlayersTest::mediumAndHighBlockTheFirstThreatOrDraw_data()
{
    QTest::addColumn<MachinePlayer>("player");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cell");
    // The same cases run for both players, since they differ in completing a line and not in
    // blocking one.
    for (const auto &[name, player] : {std::pair{"medium", &mediumMove}, std::pair{"high", &highMove}}) {
        for (const MoveCase &c : blockingCases)
            QTest::addRow("%s, %s", name, c.name) << MachinePlayer(player) << QString::fromLatin1(c.before) << c.cell;
    }
}

void PlayersTest::mediumAndHighBlockTheFirstThreatOrDraw()
{
    QFETCH(MachinePlayer, player);
    QFETCH(QString, before);
    QFETCH(int, cell);
    const Board board = boardFromString(before.toStdString());
    // A case without a threat can expect cell 8 alone, the one draw scripted.
    ScriptedFractions fractions({8});
    QCOMPARE(player(board, fractions, unchanged(board)), cell);
}

void PlayersTest::mediumNeverCompletesItsOwnLine()
{
    // The cross, the computer's mark, could win at 2, and the lone circle threatens nothing. The
    // answer 7 shows that the medium player passes over its own line and draws.
    const Board board = boardFromString("XX.|O..|...");
    ScriptedFractions fractions({7});
    QCOMPARE(mediumMove(board, fractions, unchanged(board)), 7);
}

void PlayersTest::highCompletesItsFirstLineWithoutDrawing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cell");
    for (const MoveCase &c : winningCases)
        QTest::newRow(c.name) << QString::fromLatin1(c.before) << c.cell;
}

void PlayersTest::highCompletesItsFirstLineWithoutDrawing()
{
    QFETCH(QString, before);
    QFETCH(int, cell);
    const Board board = boardFromString(before.toStdString());
    ScriptedFractions fractions;
    int eventRuns = 0;
    const BoardAfterEvents counted = [&] {
        ++eventRuns;
        return std::optional<Board>(board);
    };
    QCOMPARE(highMove(board, fractions, counted), cell);
    QCOMPARE(fractions.draws, 0);
    QCOMPARE(eventRuns, 0);
}

// Events have filled cell 2 by the time of the draw: the drawn 2 is taken, the next draw decides.
void PlayersTest::fallbackJudgesEachDrawOnTheBoardAfterEvents()
{
    ScriptedFractions fractions({2, 6});
    const auto filled = [] { return std::optional<Board>(boardFromString("O.O|...|...")); };
    // The board passed in still shows cell 2 empty. A player that judged by it would answer 2
    // after one draw.
    QCOMPARE(mediumMove(boardFromString("O..|...|..."), fractions, filled), 6);
    QCOMPARE(fractions.draws, 2);
}

// The draw is made before the move learns that its game is gone, as the window's was.
void PlayersTest::fallbackGivesUpWhenTheGameIsGone()
{
    ScriptedFractions fractions({4});
    // An empty optional stands for a game that no longer exists, as opposed to a board without
    // marks.
    const auto gone = [] { return std::optional<Board>(); };
    QCOMPARE(mediumMove(boardFromString("O..|...|..."), fractions, gone), std::nullopt);
    QCOMPARE(fractions.draws, 1);
}

void PlayersTest::fallbackGivesUpOnABoardFilledMeanwhile()
{
    ScriptedFractions fractions({4});
    const auto full = [] { return std::optional<Board>(boardFromString("OXO|OXX|XOO")); };
    // The board passed in has eight empty cells, so the move gets as far as drawing. It must then
    // see that the callback's board is full, or no draw would ever fit.
    QCOMPARE(highMove(boardFromString("O..|...|..."), fractions, full), std::nullopt);
    QCOMPARE(fractions.draws, 1);
}

// The players are plain functions, so the tests run without an application object.
QTEST_APPLESS_MAIN(PlayersTest)
#include "tst_players.moc"
