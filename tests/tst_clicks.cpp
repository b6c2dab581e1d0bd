// Where a click on a game window's board lands: in the cell whose square holds it, wherever in
// the square, at positions computed from the layout's twips.
#include "drawngrid.h"
#include "game/frmUnoVsUno.h"
#include "testrig.h"
#include "versus/frmVSMaquina.h"
#include "widgets/boardcell.h"
#include "windowsbyname.h"

#include <QMainWindow>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A shown game window with a record of the cells that play.
struct PlayedCells
{
    PlayedCells(const QString &name, TestRig &rig) : game(gameWindow(name, rig))
    {
        game->show();
        for (int i = 0; i < 9; ++i)
            spies.push_back(std::make_unique<QSignalSpy>(cellLabel(i), &widgets::BoardCell::clicked));
    }

    widgets::BoardCell *cellLabel(int i) const
    {
        return game->findChild<widgets::BoardCell *>(QStringLiteral("lbl(%1)").arg(i));
    }

    // The cells played so far, each as often as it was played.
    QList<int> played() const
    {
        QList<int> cells;
        for (int i = 0; i < 9; ++i)
            for (qsizetype n = spies[i]->count(); n > 0; --n)
                cells.append(i);
        return cells;
    }

    // The point `inClient` of the client area in the window's own coordinates, where the
    // window system delivers a click and Qt finds the control under it.
    QPoint windowPoint(QPoint inClient) const { return game->centralWidget()->mapTo(game.get(), inClient); }

    std::unique_ptr<game::GameWindow> game;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// Points of the square clear of its grid lines and outside the label: the middle and the far
// corner of each strip the label leaves.
QList<QPoint> deadPoints(const QRect &square, const QRect &label)
{
    QList<QPoint> points;
    for (const QRect &strip : QRegion(square.adjusted(1, 1, -1, -1)).subtracted(QRegion(label)))
        points << strip.center() << strip.bottomRight();
    return points;
}

} // namespace

class ClicksTest : public QObject
{
    Q_OBJECT

private slots:
    void clickAtTheCentreOfEachSquarePlaysItsCell_data();
    void clickAtTheCentreOfEachSquarePlaysItsCell();
    void clicksInTheDeadPartOfEachSquarePlayItsCell_data();
    void clicksInTheDeadPartOfEachSquarePlayItsCell();
    void pressAndReleaseMustFallInOneSquare_data();
    void pressAndReleaseMustFallInOneSquare();
};

void ClicksTest::clickAtTheCentreOfEachSquarePlaysItsCell_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("cell");
    for (const char *window : {"frmUnoVsUno", "frmVSMaquina"})
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%s cell %d", window, i) << QString::fromLatin1(window) << i;
}

void ClicksTest::clickAtTheCentreOfEachSquarePlaysItsCell()
{
    QFETCH(QString, window);
    QFETCH(int, cell);
    TestRig rig;
    PlayedCells cells(window, rig);
    const std::array<QRect, 9> squares = drawnSquares(cells.game->centralWidget());
    QVERIFY2(!squares[cell].isEmpty(), "the grid is drawn");

    QTest::mouseClick(cells.game->windowHandle(), Qt::LeftButton, {}, cells.windowPoint(squares[cell].center()));

    QCOMPARE(cells.played(), QList<int>{cell});
}

void ClicksTest::clicksInTheDeadPartOfEachSquarePlayItsCell_data()
{
    addGameWindowRows();
}

void ClicksTest::clicksInTheDeadPartOfEachSquarePlayItsCell()
{
    QFETCH(QString, window);
    TestRig rig;
    const std::array<QRect, 9> squares = drawnSquares(gameWindow(window, rig)->centralWidget());
    for (int i = 0; i < 9; ++i) {
        QVERIFY2(!squares[i].isEmpty(), "the grid is drawn");
        const QRect label = PlayedCells(window, rig).cellLabel(i)->geometry();
        const QList<QPoint> dead = deadPoints(squares[i], label);
        QVERIFY2(!dead.isEmpty(), qPrintable(QStringLiteral("cell %1 has a dead part").arg(i)));
        for (const QPoint &point : dead) {
            PlayedCells cells(window, rig);
            QTest::mouseClick(cells.game->windowHandle(), Qt::LeftButton, {}, cells.windowPoint(point));
            QVERIFY2(cells.played() == QList<int>{i},
                     qPrintable(QStringLiteral("a click at (%1, %2) in the square of cell %3")
                                        .arg(point.x())
                                        .arg(point.y())
                                        .arg(i)));
        }
    }
}

void ClicksTest::pressAndReleaseMustFallInOneSquare_data()
{
    // Where the press and the release fall, in cell 4's square: on its label, in the dead part
    // beside it; in cell 5's dead part; below the board.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QList<int>>("played");
    QTest::newRow("label to label") << "label"
                                    << "label" << Qt::LeftButton << QList<int>{4};
    QTest::newRow("label to its dead part") << "label"
                                            << "dead" << Qt::LeftButton << QList<int>{4};
    QTest::newRow("dead part to its label") << "dead"
                                            << "label" << Qt::LeftButton << QList<int>{4};
    QTest::newRow("label dragged to the next square") << "label"
                                                      << "next" << Qt::LeftButton << QList<int>{};
    QTest::newRow("label dragged off the board") << "label"
                                                 << "outside" << Qt::LeftButton << QList<int>{};
    QTest::newRow("dead part dragged to the next square") << "dead"
                                                          << "next" << Qt::LeftButton << QList<int>{};
    QTest::newRow("dead part dragged off the board") << "dead"
                                                     << "outside" << Qt::LeftButton << QList<int>{};
    QTest::newRow("next square dragged to the label") << "next"
                                                      << "label" << Qt::LeftButton << QList<int>{};
    // Only the left button plays, as with any button of the desktop.
    QTest::newRow("right button on the label") << "label"
                                               << "label" << Qt::RightButton << QList<int>{};
    QTest::newRow("middle button in the dead part") << "dead"
                                                    << "dead" << Qt::MiddleButton << QList<int>{};
}

void ClicksTest::pressAndReleaseMustFallInOneSquare()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QList<int>, played);
    TestRig rig;
    PlayedCells cells(QStringLiteral("frmUnoVsUno"), rig);
    const std::array<QRect, 9> squares = drawnSquares(cells.game->centralWidget());
    const QMap<QString, QPoint> points{
            {QStringLiteral("label"), cells.cellLabel(4)->geometry().center()},
            {QStringLiteral("dead"), deadPoints(squares[4], cells.cellLabel(4)->geometry()).first()},
            {QStringLiteral("next"), deadPoints(squares[5], cells.cellLabel(5)->geometry()).first()},
            {QStringLiteral("outside"), squares[7].bottomLeft() + QPoint(0, 10)},
    };
    QWindow *window = cells.game->windowHandle();
    QTest::mousePress(window, button, {}, cells.windowPoint(points[press]));
    QTest::mouseMove(window, cells.windowPoint(points[release]));
    QTest::mouseRelease(window, button, {}, cells.windowPoint(points[release]));
    QCOMPARE(cells.played(), played);
}

QTEST_MAIN(ClicksTest)
#include "tst_clicks.moc"
