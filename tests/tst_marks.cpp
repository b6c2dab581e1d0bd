// Where each mark shows in its square, in both game windows: centred in its cell's label, at
// the label's top, as the layout places the nine labels.
#include "drawngrid.h"
#include "gamecontrols.h"
#include "pixels.h"
#include "windowsbyname.h"

#include "game/rules/results.h"

#include <QTest>

class MarksTest : public QObject
{
    Q_OBJECT

private slots:
    void eachMarkIsCentredInItsCellsLabel_data();
    void eachMarkIsCentredInItsCellsLabel();
};

void MarksTest::eachMarkIsCentredInItsCellsLabel_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("twips"); // the label's {Left, Top, Width, Height}
    // The first cell is wider in the two-player window than in the computer window.
    const int firstCellWidth[] = {495, 375};
    // Cells 1 to 8, shared by both windows. The rows are not evenly spaced: their tops lie 480 and
    // then 600 twips apart. Cell 8 is 375 high where the others here are 495.
    const QRect others[] = {
            {2760, 1080, 375, 495}, {3360, 1080, 375, 495}, {2160, 1560, 375, 495}, {2760, 1560, 375, 495},
            {3360, 1560, 375, 495}, {2160, 2160, 375, 495}, {2760, 2160, 375, 495}, {3360, 2160, 375, 375},
    };
    // Steps through firstCellWidth in step with the window names, so both lists must keep the same
    // order.
    int w = 0;
    for (const char *window : {"frmUnoVsUno", "frmVSMaquina"}) {
        QTest::addRow("%s cell 0", window)
                << QString::fromLatin1(window) << 0 << QRect(2160, 1080, firstCellWidth[w++], 375);
        for (int i = 1; i < 9; ++i)
            QTest::addRow("%s cell %d", window, i) << QString::fromLatin1(window) << i << others[i - 1];
    }
}

void MarksTest::eachMarkIsCentredInItsCellsLabel()
{
    QFETCH(QString, window);
    QFETCH(int, cell);
    QFETCH(QRect, twips);
    TestRig rig;
    const auto game = gameWindow(window, rig);
    QWidget *client = game->centralWidget();
    const std::array<QRect, 9> squares = drawnSquares(client);
    QVERIFY2(!squares[cell].isEmpty(), "the grid is drawn");
    ::cell(*game, cell)->setText(rules::text(rules::Mark::Cross));

    const QImage image = rendered(client);
    const QRgb background = client->palette().color(QPalette::Window).rgb();
    // One pixel is cut from each side so that the square's own edge is not measured as part of the
    // mark.
    const QRect mark = drawnIn(image, squares[cell].adjusted(1, 1, -1, -1), background);
    QVERIFY2(!mark.isEmpty(), "the mark is drawn");
    // QRect::right() is the last pixel inside, so one is added to get the true middle: pixels 10
    // to 13 give (10 + 13 + 1) / 2 = 12.
    const double centre = (mark.left() + mark.right() + 1) / 2.0;
    const double expected = px(twips.left()) + px(twips.width()) / 2.0;
    QVERIFY2(qAbs(centre - expected) <= 1.5,
             qPrintable(QStringLiteral("the mark's middle is at x = %1, the label's at %2").arg(centre).arg(expected)));
    // The glyph has some blank space above it within its line, so its top may lie up to 8 pixels
    // below the label's top, but not above it.
    QVERIFY2(mark.top() >= px(twips.top()) && mark.top() <= px(twips.top()) + 8,
             qPrintable(QStringLiteral("the mark's top is at y = %1, the label's at %2")
                                .arg(mark.top())
                                .arg(px(twips.top()))));
}

QTEST_MAIN(MarksTest)
#include "tst_marks.moc"
