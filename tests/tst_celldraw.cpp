#include "players/celldraw.h"
#include "players/randomfractions.h"

#include <QTest>

#include <array>
#include <cstdint>

using namespace players;

class CellDrawTest : public QObject
{
    Q_OBJECT

private slots:
    void roundsToTheNearestCellAndHalvesToEven_data();
    void roundsToTheNearestCellAndHalvesToEven();
    void drawsCellsZeroAndEightAtHalfTheWeight();
    void fractionsSpanZeroToJustBelowOne();
    void aSeedFixesTheSequence();
    void seededGeneratorDrawsEveryCellAtItsWeight();
};

void CellDrawTest::roundsToTheNearestCellAndHalvesToEven_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("cell");

    QTest::newRow("0 gives 0") << 0.0f << 0;
    QTest::newRow("0.5 / 8 gives 0") << 0.0625f << 0;
    QTest::newRow("just above 0.5 / 8 gives 1") << 0.0625f + 0x1p-24f << 1;
    QTest::newRow("1.5 / 8 gives 2") << 0.1875f << 2;
    QTest::newRow("2.5 / 8 gives 2") << 0.3125f << 2;
    QTest::newRow("3.4 / 8 gives 3") << 0.425f << 3;
    QTest::newRow("6.5 / 8 gives 6") << 0.8125f << 6;
    QTest::newRow("7.5 / 8 gives 8") << 0.9375f << 8;
    QTest::newRow("the largest fraction gives 8") << fractionFromBits(0xFFFFFF) << 8;
}

void CellDrawTest::roundsToTheNearestCellAndHalvesToEven()
{
    QFETCH(float, fraction);
    QFETCH(int, cell);
    QCOMPARE(cellFromFraction(fraction), cell);
}

// Every fraction the generator can yield, counted once. The exact halves go to the even
// cells, one fraction each, so the even cells 0 to 6 get one more and the odd cells one less.
void CellDrawTest::drawsCellsZeroAndEightAtHalfTheWeight()
{
    std::array<std::uint32_t, 9> hits{};
    for (std::uint32_t bits = 0; bits < (1u << 24); ++bits)
        ++hits[cellFromFraction(fractionFromBits(bits))];

    const std::uint32_t eighth = 1u << 21;
    const std::array<std::uint32_t, 9> expected = {
            eighth / 2 + 1, eighth - 1, eighth + 1, eighth - 1, eighth + 1,
            eighth - 1,     eighth + 1, eighth - 1, eighth / 2,
    };
    for (int cell = 0; cell < 9; ++cell)
        QCOMPARE(hits[cell], expected[cell]);
}

// Every fraction of the generator comes through here, so these two bounds hold for all of them.
void CellDrawTest::fractionsSpanZeroToJustBelowOne()
{
    QCOMPARE(fractionFromBits(0), 0.0f);
    QCOMPARE(fractionFromBits(0xFFFFFFFFu), 1.0f - 0x1p-24f);
}

void CellDrawTest::aSeedFixesTheSequence()
{
    const auto sequence = [](float seconds) {
        RandomFractions fractions(seconds);
        QList<float> drawn;
        for (int i = 0; i < 20; ++i)
            drawn.append(fractions.next());
        return drawn;
    };
    QCOMPARE(sequence(3600.25f), sequence(3600.25f));
    QVERIFY(sequence(3600.25f) != sequence(3600.5f));
}

// The program's own generator, not a script: a generator whose fractions never reach some
// part of [0, 1) leaves cells undrawn, and the low level would then spin on a board whose
// drawable cells are full. The seed is fixed, so the counts are always the same; the bound,
// a quarter of each expected count, is several standard deviations wide.
void CellDrawTest::seededGeneratorDrawsEveryCellAtItsWeight()
{
    const int draws = 4000;
    RandomFractions fractions(43200.5f);
    std::array<int, 9> hits{};
    for (int i = 0; i < draws; ++i)
        ++hits[drawCell(fractions)];

    for (int cell = 0; cell < 9; ++cell) {
        const int expected = cell == 0 || cell == 8 ? draws / 16 : draws / 8;
        QVERIFY2(
                qAbs(hits[cell] - expected) <= expected / 4,
                qPrintable(
                        QStringLiteral("cell %1 drawn %2 times, %3 expected").arg(cell).arg(hits[cell]).arg(expected)));
    }
}

QTEST_APPLESS_MAIN(CellDrawTest)
#include "tst_celldraw.moc"
