// What the windows show as they are rendered, checked at positions computed from the
// layout's twips (15 twips are one pixel).
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/messageboxes.h"
#include "drawngrid.h"
#include "testrig.h"
#include "gamecontrols.h"
#include "game/frmUnoVsUno.h"
#include "resources/pictures.h"
#include "versus/frmVSMaquina.h"
#include "widgets/layout.h"
#include "widgets/valuelabel.h"
#include "windowsbyname.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

QImage rendered(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

// A button's caption as drawn: the pixels that change when the caption is taken away.
struct DrawnCaption
{
    QRect bounds;
    // The rows of pixels each line of text spans; the shortcut's underline, a pixel or two
    // high, is no line.
    QList<std::pair<int, int>> lines;
};

DrawnCaption drawnCaption(QPushButton *button)
{
    const QImage shown = rendered(button);
    const QString caption = button->text();
    button->setText(QString());
    const QImage bare = rendered(button);
    button->setText(caption);
    DrawnCaption drawn;
    int lineStart = -1;
    for (int y = 0; y <= shown.height(); ++y) {
        bool inked = false;
        for (int x = 0; y < shown.height() && x < shown.width(); ++x) {
            if (shown.pixel(x, y) != bare.pixel(x, y)) {
                drawn.bounds |= QRect(x, y, 1, 1);
                inked = true;
            }
        }
        if (inked && lineStart < 0)
            lineStart = y;
        if (!inked && lineStart >= 0) {
            if (y - lineStart > 2)
                drawn.lines.append({lineStart, y - 1});
            lineStart = -1;
        }
    }
    return drawn;
}

QLabel *labelWithText(const QWidget *window, const QString &text)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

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

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void splashHasPurpleMarginAroundDarkGreenFrame();
    void splashLabelsAreLightTextOnDarkGreen();
    void splashVersionStaysRightAlignedAndShowsItsWholeText();
    void splashLabelsFitTheirCaptionOrKeepTheirRectangle_data();
    void splashLabelsFitTheirCaptionOrKeepTheirRectangle();
    void longCaptionsWrapWithinTheirLabels_data();
    void longCaptionsWrapWithinTheirLabels();
    void logoIsStretchedOverItsImage_data();
    void logoIsStretchedOverItsImage();
    void gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
    void gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem();
    void scoreboardDividersAreDrawn_data();
    void scoreboardDividersAreDrawn();
    void gameWindowsAreFilledWithTheButtonFace_data();
    void gameWindowsAreFilledWithTheButtonFace();
    void buttonCaptionsWrapInsideTheFace_data();
    void buttonCaptionsWrapInsideTheFace();
    void theAmpersandUnderlinesTheLetterAfterIt();
    void valueLabelsShowTheirCaptionAsPlainLabelsDo_data();
    void valueLabelsShowTheirCaptionAsPlainLabelsDo();
    void eachCellsMarkShowsInItsOwnSquare_data();
    void eachCellsMarkShowsInItsOwnSquare();
    void aMarkAppearsAndGoesOnScreen();
    void clickAtTheCentreOfEachSquarePlaysItsCell_data();
    void clickAtTheCentreOfEachSquarePlaysItsCell();
    void clicksInTheDeadPartOfEachSquarePlayItsCell_data();
    void clicksInTheDeadPartOfEachSquarePlayItsCell();
    void pressAndReleaseMustFallInOneSquare_data();
    void pressAndReleaseMustFallInOneSquare();
    void menuKeysActInBothGameWindows_data();
    void menuKeysActInBothGameWindows();
    void gameWindowGivesRestartTheFocusAndTabEndsOnTheBoard();
    void mainWindowGivesFirstModeTheFocusAndTabCyclesButtons();
    void nothingOnTheSplashTakesTheFocus();
    void fontsHaveTheirSizeInPixels_data();
    void fontsHaveTheirSizeInPixels();
    void metricCompatibleFacesStandInForArialAndTimes();
    void iconFilesHoldTheImagesEachWindowNeeds_data();
    void iconFilesHoldTheImagesEachWindowNeeds();
    void logoIsProgressiveJfifAt96Dpi();
    void logoShowsExactlyTheJpegPicture();
    void windowsCarryTheirIcons();
};

void LayoutTest::splashHasPurpleMarginAroundDarkGreenFrame()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    const QImage image = rendered(&splash);
    QCOMPARE(image.size(), QSize(px(7260), px(4635)));

    const QColor purple(128, 0, 128), darkGreen(0, 64, 0);
    // The margin: Frame1 starts at (120, 60) and is 7080 x 4515.
    QCOMPARE(image.pixelColor(px(60), px(2300)), purple);
    QCOMPARE(image.pixelColor(px(3600), px(30)), purple);
    QCOMPARE(image.pixelColor(px(7230), px(2300)), purple);
    QCOMPARE(image.pixelColor(px(3600), px(4605)), purple);
    // Inside the frame, clear of its border and of every label.
    QCOMPARE(image.pixelColor(px(120 + 3000), px(60 + 3000)), darkGreen);
    QCOMPARE(image.pixelColor(px(120 + 150), px(60 + 2700)), darkGreen);
}

void LayoutTest::splashLabelsAreLightTextOnDarkGreen()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    QLabel *productName = labelWithText(&splash, QStringLiteral("Bolmira"));
    QVERIFY(productName);
    const QImage image = rendered(productName);
    const QColor light = QApplication::palette().color(QPalette::HighlightedText);
    int lightPixels = 0, otherPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == light)
                ++lightPixels;
            else if (c != QColor(0, 64, 0) && c.green() < 64)
                ++otherPixels; // neither text, background nor their blend
        }
    QVERIFY2(lightPixels > 50, qPrintable(QString::number(lightPixels)));
    QCOMPARE(otherPixels, 0);
}

void LayoutTest::splashVersionStaysRightAlignedAndShowsItsWholeText()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    QLabel *version = splash.findChild<QLabel *>(QStringLiteral("lblVersion"));
    QCOMPARE(version->text(), QStringLiteral("Version 1.3.4"));
    // The right edge stays at 5910 + 945 twips, under the platform line's, inside Frame1.
    QCOMPARE(version->geometry().right() + 1, px(5910 + 945));
    QCOMPARE(version->geometry().top(), px(2700));
    QVERIFY(version->width() >= version->fontMetrics().horizontalAdvance(version->text()));
    QVERIFY(version->x() >= 0);
    QLabel *platform = labelWithText(&splash, QStringLiteral("Para Windows 95/98/NT/2000/XP"));
    QCOMPARE(platform->geometry().right(), version->geometry().right());
}

void LayoutTest::splashLabelsFitTheirCaptionOrKeepTheirRectangle_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips"); // in Frame1
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("company product") << "Quenvex™" << QRect(2355, 705, 1995, 435) << true << false;
    QTest::newRow("product name") << "Bolmira" << QRect(2400, 1140, 2220, 675) << true << false;
    QTest::newRow("platform") << "Para Windows 95/98/NT/2000/XP" << QRect(3165, 2340, 3690, 285) << true << true;
    QTest::newRow("licensee line") << "Licencia otorgada a: usuario de Bolmira" << QRect(120, 240, 6855, 255) << false
                                   << true;
    QTest::newRow("company") << "Quenvex Company" << QRect(4560, 3270, 2415, 255) << false << false;
}

// A fitted label is as large as its caption in its own font, from the edge its text is
// aligned to; the others keep the rectangle of the layout.
void LayoutTest::splashLabelsFitTheirCaptionOrKeepTheirRectangle()
{
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, fitted);
    QFETCH(bool, rightAligned);
    TestRig rig;
    app::frmSplash splash(rig.windows);
    QLabel *label = labelWithText(&splash, caption);
    QVERIFY(label);
    const QRect laidOut(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    const QRect bounds = label->geometry();
    QCOMPARE(bounds.top(), laidOut.top());
    QCOMPARE(rightAligned ? bounds.right() : bounds.left(), rightAligned ? laidOut.right() : laidOut.left());
    if (fitted) {
        const QSize text = QFontMetrics(label->font()).boundingRect(QRect(0, 0, 2000, 2000), 0, caption).size();
        QCOMPARE(bounds.size(), text);
    } else {
        QCOMPARE(bounds, laidOut);
    }
}

void LayoutTest::longCaptionsWrapWithinTheirLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("welcome") << "frmMain"
                             << "Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:";
    QTest::newRow("about description") << "frmAbout"
                                       << "Muchas gracias por usar este programa. Para más información, ayuda, "
                                          "trucos y más visite www.quenvex.com";
}

// Too long for one line, the caption goes on below its first line.
void LayoutTest::longCaptionsWrapWithinTheirLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    TestRig rig;
    const std::unique_ptr<QWidget> shown = anyWindow(window, rig);
    QLabel *label = labelWithText(shown.get(), caption);
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    QVERIFY(metrics.horizontalAdvance(caption) > label->width());
    const QImage image = rendered(label);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int lowestInk = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                lowestInk = y;
    QVERIFY2(lowestInk >= metrics.lineSpacing(), qPrintable(QString::number(lowestInk)));
}

void LayoutTest::logoIsStretchedOverItsImage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("twips"); // relative to the splash's frame or the main window
    QTest::newRow("frmSplash") << "frmSplash" << QRect(360, 795, 1455, 1545);
    QTest::newRow("frmMain") << "frmMain" << QRect(120, 480, 1455, 1545);
}

void LayoutTest::logoIsStretchedOverItsImage()
{
    QFETCH(QString, window);
    QFETCH(QRect, twips);
    TestRig rig;
    std::unique_ptr<QWidget> shown;
    QWidget *container;
    if (window == QLatin1String("frmSplash")) {
        shown = std::make_unique<app::frmSplash>(rig.windows);
        container = shown->findChild<QFrame *>();
    } else {
        shown = std::make_unique<app::frmMain>(rig.windows);
        container = shown.get();
    }
    const QRect bounds(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    const QImage image = rendered(container).copy(bounds);
    const QImage expected = resources::logoPicture()
                                    .toImage()
                                    .scaled(bounds.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
    int darkPixels = 0;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            QVERIFY(qAbs(qGray(image.pixel(x, y)) - qGray(expected.pixel(x, y))) < 40);
            darkPixels += qGray(image.pixel(x, y)) < 100;
        }
    QVERIFY(darkPixels > 10); // the grid's strokes
}

void LayoutTest::gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmUnoVsUno") << "frmUnoVsUno";
    QTest::newRow("frmVSMaquina") << "frmVSMaquina";
}

void LayoutTest::gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem()
{
    QFETCH(QString, window);
    TestRig rig;
    const auto game = gameWindow(window, rig);
    const QImage image = rendered(game->centralWidget());
    const QRgb ink = windowText().rgb();

    for (const int x : {px(2640), px(3240)})
        for (int y = px(1080) + 1; y < px(2640) - 1; ++y)
            QVERIFY2(image.pixel(x, y) == ink, qPrintable(QStringLiteral("vertical line at %1, %2").arg(x).arg(y)));
    for (const int y : {px(1560), px(2160)})
        for (int x = px(2160) + 1; x < px(3720) - 1; ++x)
            QVERIFY2(image.pixel(x, y) == ink, qPrintable(QStringLiteral("horizontal line at %1, %2").arg(x).arg(y)));
    // Both horizontal lines reach the left edge of the board, whichever end they start from.
    QCOMPARE(image.pixel(px(2160), px(1560)), ink);
    QCOMPARE(image.pixel(px(2160), px(2160)), ink);

    for (int i = 0; i < 9; ++i) {
        const QRect inside = ::cell(*game, i)->geometry().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                QVERIFY2(image.pixel(x, y) != ink,
                         qPrintable(QStringLiteral("cell %1 at %2, %3").arg(i).arg(x).arg(y)));
    }
}

void LayoutTest::scoreboardDividersAreDrawn_data()
{
    gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
}

void LayoutTest::scoreboardDividersAreDrawn()
{
    QFETCH(QString, window);
    TestRig rig;
    const auto game = gameWindow(window, rig);
    const QImage image = rendered(game->centralWidget());
    const QRgb ink = windowText().rgb();
    // Line5 from (480, 360) to (480, 1560), Line6 from (0, 840) to (840, 840).
    for (int y = px(360) + 1; y < px(1560) - 1; ++y)
        QCOMPARE(image.pixel(px(480), y), ink);
    for (int x = 1; x < px(840) - 1; ++x)
        QCOMPARE(image.pixel(x, px(840)), ink);
    // Beside them the table is blank.
    QVERIFY(image.pixel(px(480) + 3, px(1200)) != ink);
    QVERIFY(image.pixel(px(240), px(840) + 3) != ink);
}

void LayoutTest::gameWindowsAreFilledWithTheButtonFace_data()
{
    gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
}

// A desktop whose button face differs from every other colour of its palette.
void LayoutTest::gameWindowsAreFilledWithTheButtonFace()
{
    QFETCH(QString, window);
    const QPalette desktop = QApplication::palette();
    QPalette distinct(QColor(0x20, 0x40, 0x60), QColor(0xF0, 0xE0, 0xD0));
    const QColor buttonFace(0x9A, 0xB3, 0x5C);
    distinct.setColor(QPalette::Button, buttonFace);
    QApplication::setPalette(distinct);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    TestRig rig;
    const auto game = gameWindow(window, rig);
    const QImage image = rendered(game.get());

    // Between the scoreboard, the buttons and the board, and beside the scores.
    for (const QPoint twips : {QPoint(1500, 600), QPoint(1200, 1200), QPoint(4300, 1400)}) {
        const QPoint at = game->centralWidget()->mapTo(game.get(), QPoint(px(twips.x()), px(twips.y())));
        QCOMPARE(image.pixelColor(at), buttonFace);
    }
    // The cells and the scores show the same face.
    QCOMPARE(image.pixelColor(game->centralWidget()->mapTo(game.get(), QPoint(px(2760 + 30), px(1080 + 30)))),
             buttonFace);
    QCOMPARE(image.pixelColor(game->centralWidget()->mapTo(game.get(), QPoint(px(120 + 15), px(960 + 300)))),
             buttonFace);
}

void LayoutTest::buttonCaptionsWrapInsideTheFace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lines");
    QTest::newRow("frmMain, Uno contra uno") << "frmMain"
                                             << "cmdUnoUno" << 1;
    QTest::newRow("frmMain, Vs la máquina") << "frmMain"
                                            << "cmdVsMaquina" << 1;
    QTest::newRow("frmMain, Salir") << "frmMain"
                                    << "Command1" << 1;
    QTest::newRow("frmAbout, OK") << "frmAbout"
                                  << "cmdOK" << 1;
    QTest::newRow("frmAbout, Info del sisitema...") << "frmAbout"
                                                    << "cmdSysInfo" << 2;
    QTest::newRow("frmUnoVsUno, Jugar de nuevo") << "frmUnoVsUno"
                                                 << "cmdReiniciar" << 2;
    QTest::newRow("frmUnoVsUno, Vs Máquina") << "frmUnoVsUno"
                                             << "Command1" << 1;
    QTest::newRow("frmVSMaquina, Jugar de nuevo") << "frmVSMaquina"
                                                  << "cmdReiniciar" << 2;
    QTest::newRow("frmVSMaquina, Uno contra uno") << "frmVSMaquina"
                                                  << "Command1" << 1;
}

// A caption too wide for one line goes on to the next instead of running over the frame.
void LayoutTest::buttonCaptionsWrapInsideTheFace()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, lines);
    TestRig rig;
    const std::unique_ptr<QWidget> windowShown = anyWindow(window, rig);
    windowShown->show();
    auto *shown = named<QPushButton>(*windowShown, button);
    const DrawnCaption caption = drawnCaption(shown);

    // Clear of the frame by a pixel all round.
    const int frame = shown->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, shown) + 1;
    const QRect face = shown->rect().marginsRemoved(QMargins(frame, frame, frame, frame));
    QVERIFY2(face.contains(caption.bounds),
             qPrintable(QStringLiteral("the caption spans %1, %2 to %3, %4 on a %5 x %6 button")
                                .arg(caption.bounds.left())
                                .arg(caption.bounds.top())
                                .arg(caption.bounds.right())
                                .arg(caption.bounds.bottom())
                                .arg(shown->width())
                                .arg(shown->height())));
    QCOMPARE(caption.lines.size(), lines);
}

// "&Info del sisitema..." reads as "Info del sisitema..." with its I underlined: drawn beside
// the same caption without the ampersand, the two differ only in a thin line under the I.
void LayoutTest::theAmpersandUnderlinesTheLetterAfterIt()
{
    TestRig rig;
    const std::unique_ptr<QWidget> about = anyWindow(QStringLiteral("frmAbout"), rig);
    about->show();
    auto *button = named<QPushButton>(*about, QStringLiteral("cmdSysInfo"));
    const QImage marked = button->grab().toImage();
    button->setText(QStringLiteral("Info del sisitema..."));
    const QImage plain = button->grab().toImage();

    QRect differing;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    QVERIFY2(!differing.isEmpty(), "the I is underlined");
    const QFontMetrics metrics(button->font());
    QVERIFY2(differing.height() <= 2 && differing.width() <= metrics.horizontalAdvance(QLatin1Char('I')) + 2,
             qPrintable(QStringLiteral("the captions differ in %1 x %2 pixels")
                                .arg(differing.width())
                                .arg(differing.height())));
}

void LayoutTest::valueLabelsShowTheirCaptionAsPlainLabelsDo_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<int>("alignment");
    const QFont tahoma = widgets::layoutFont(QStringLiteral("Tahoma"), 15.75);
    const quint32 buttonText = widgets::systemColor::buttonText;
    QTest::newRow("a cell's mark") << "X" << tahoma << buttonText << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("a score") << "10" << widgets::windowFont() << buttonText << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("no alignment given") << "O" << tahoma << buttonText << 0;
    QTest::newRow("red, at the far corner")
            << "7" << widgets::windowFont() << quint32(0x0000FF) << int(Qt::AlignRight | Qt::AlignBottom);
}

// Placed by the same layout row, a value label and a plain one look the same, so the
// scoreboard and the board look as they did when their captions were plain labels.
void LayoutTest::valueLabelsShowTheirCaptionAsPlainLabelsDo()
{
    QFETCH(QString, caption);
    QFETCH(QFont, font);
    QFETCH(quint32, fore);
    QFETCH(int, alignment);
    const QByteArray text = caption.toUtf8();
    const widgets::LayoutColors colors{widgets::systemColor::buttonFace, fore};
    QLabel plain;
    widgets::ValueLabel value(QStringLiteral("Casilla"), QStringLiteral("vacía"), nullptr);
    for (QWidget *label : {static_cast<QWidget *>(&plain), static_cast<QWidget *>(&value)})
        widgets::place({label, "label", text.constData(), {0, 0, 975, 495}, font, colors, Qt::Alignment(alignment)});

    const QImage drawn = rendered(&value);
    QCOMPARE(drawn, rendered(&plain));
    value.clear();
    QVERIFY2(rendered(&value) != drawn, "the caption is drawn");
}

void LayoutTest::eachCellsMarkShowsInItsOwnSquare_data()
{
    gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
}

// The squares are read from the drawn grid, so a cell placed in another square, or across a
// line, shows its mark where the player does not look for it.
void LayoutTest::eachCellsMarkShowsInItsOwnSquare()
{
    QFETCH(QString, window);
    TestRig rig;
    const auto game = gameWindow(window, rig);
    QWidget *client = game->centralWidget();
    const std::array<QRect, 9> squares = drawnSquares(client);
    QVERIFY2(!squares[0].isEmpty(), "the grid is drawn");
    const QRgb background = client->palette().color(QPalette::Window).rgb();
    for (int i = 0; i < 9; ++i) {
        widgets::BoardCell *label = ::cell(*game, i);
        QCOMPARE(label->parentWidget(), client);
        label->setText(rules::text(rules::Mark::Cross));
        QCOMPARE(markedSquares(rendered(client), squares, background), QList<int>{i});
        label->clear();
    }
}

// Read from what the shown window holds, not from a fresh rendering: a cell repaints itself
// when it is played and when a restart clears it.
void LayoutTest::aMarkAppearsAndGoesOnScreen()
{
    TestRig rig;
    game::frmUnoVsUno game(rig.windows, rig.messages, rig.screenReader);
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game));
    QWidget *client = game.centralWidget();
    const std::array<QRect, 9> squares = drawnSquares(client);
    const QRgb background = client->palette().color(QPalette::Window).rgb();
    const auto onScreen = [&] {
        const QRect area(client->mapTo(&game, QPoint()), client->size());
        const QPixmap shown = game.screen()->grabWindow(game.winId(), area.x(), area.y(), area.width(), area.height());
        return markedSquares(shown.toImage().convertToFormat(QImage::Format_RGB32), squares, background);
    };
    QTRY_COMPARE(onScreen(), QList<int>{});

    QTest::mouseClick(cell(game, 4), Qt::LeftButton);
    QTRY_COMPARE(onScreen(), QList<int>{4});
    restartButton(game)->click();
    QTRY_COMPARE(onScreen(), QList<int>{});
}

void LayoutTest::clickAtTheCentreOfEachSquarePlaysItsCell_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("cell");
    for (const char *window : {"frmUnoVsUno", "frmVSMaquina"})
        for (int i = 0; i < 9; ++i)
            QTest::addRow("%s cell %d", window, i) << QString::fromLatin1(window) << i;
}

void LayoutTest::clickAtTheCentreOfEachSquarePlaysItsCell()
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

void LayoutTest::clicksInTheDeadPartOfEachSquarePlayItsCell_data()
{
    gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
}

void LayoutTest::clicksInTheDeadPartOfEachSquarePlayItsCell()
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

void LayoutTest::pressAndReleaseMustFallInOneSquare_data()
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

void LayoutTest::pressAndReleaseMustFallInOneSquare()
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

void LayoutTest::menuKeysActInBothGameWindows_data()
{
    gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
}

void LayoutTest::menuKeysActInBothGameWindows()
{
    QFETCH(QString, window);
    TestRig rig;
    game::GameWindow &game = showGame(rig.windows, window);
    QVERIFY(QTest::qWaitForWindowActive(&game));

    auto *archivo = game.findChild<QMenu *>(QStringLiteral("fef"));
    auto *ayuda = game.findChild<QMenu *>(QStringLiteral("fwefw"));
    QTest::keyClick(&game, Qt::Key_Y, Qt::AltModifier);
    QVERIFY(!ayuda->isVisible());
    QTest::keyClick(&game, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(archivo->isVisible());
    QTest::keyClick(archivo, Qt::Key_Escape);
    QTRY_VERIFY(!archivo->isVisible());
    QTest::keyClick(archivo->parentWidget(), Qt::Key_Escape); // leaves the menu bar

    QVERIFY(QTest::qWaitForWindowActive(&game));
    QTest::keyClick(&game, Qt::Key_F1);
    QTRY_VERIFY(shownWindow<app::frmAbout>() && shownWindow<app::frmAbout>()->isVisible());
    QCOMPARE(rig.programEnd.ends, 0);

    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    QTest::keyClick(&game, Qt::Key_F4);
    QCOMPARE(rig.programEnd.ends, 1);
}

void LayoutTest::gameWindowGivesRestartTheFocusAndTabEndsOnTheBoard()
{
    TestRig rig;
    game::frmUnoVsUno &game = rig.windows.show<game::frmUnoVsUno>();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    QPushButton *restart = restartButton(game);
    QPushButton *other = switchButton(game);
    widgets::BoardCell *firstCell = cell(game, 0);
    QCOMPARE(QApplication::focusWidget(), restart);
    // The labels are skipped; the board is one stop after the window's last control.
    const QList<QWidget *> order = {other, firstCell, restart};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(restart, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), firstCell);
    QTest::keyClick(firstCell, Qt::Key_Tab);

    // Enter presses the focused "Jugar de nuevo": the board is cleared.
    QTest::mouseClick(cell(game, 4), Qt::LeftButton);
    QTest::keyClick(restart, Qt::Key_Return);
    QCOMPARE(board(game), rules::Board{});
}

void LayoutTest::mainWindowGivesFirstModeTheFocusAndTabCyclesButtons()
{
    TestRig rig;
    app::frmMain &main = rig.windows.show<app::frmMain>();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order.append(static_cast<QPushButton *>(QApplication::focusWidget())->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"Uno contra uno", "Vs la máquina", "Salir", "Uno contra uno"}));
}

void LayoutTest::nothingOnTheSplashTakesTheFocus()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    for (QWidget *control : splash.findChildren<QWidget *>())
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void LayoutTest::fontsHaveTheirSizeInPixels_data()
{
    // 96 dots per inch: 8.25 pt is 11 pixels, 12 pt 16, 15.75 pt 21, 18 pt 24, 27.75 pt 37.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("licensee line") << "frmSplash"
                                   << "Licencia otorgada a: usuario de Bolmira" << 11 << false;
    QTest::newRow("company product") << "frmSplash"
                                     << "Quenvex™" << 24 << true;
    QTest::newRow("product name") << "frmSplash"
                                  << "Bolmira" << 37 << true;
    QTest::newRow("platform") << "frmSplash"
                              << "Para Windows 95/98/NT/2000/XP" << 16 << true;
    QTest::newRow("welcome") << "frmMain"
                             << "Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:" << 11 << false;
    QTest::newRow("cross header") << "frmUnoVsUno"
                                  << "X" << 21 << false;
    QTest::newRow("web address") << "frmVSMaquina"
                                 << "www.quenvex.com" << 16 << false;
}

void LayoutTest::fontsHaveTheirSizeInPixels()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    TestRig rig;
    const std::unique_ptr<QWidget> shown = anyWindow(window, rig);
    QLabel *label = labelWithText(shown.get(), caption);
    QVERIFY(label);
    const QFontInfo info(label->font());
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
}

void LayoutTest::metricCompatibleFacesStandInForArialAndTimes()
{
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(), QStringLiteral("Liberation Serif"));
}

void LayoutTest::iconFilesHoldTheImagesEachWindowNeeds_data()
{
    // Each image as width x height x bits per pixel, in the file's order.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("frmMain") << ":/icons/main.ico" << QStringList({"32x32x4", "16x16x4"});
    QTest::newRow("frmAbout") << ":/icons/about.ico" << QStringList({"32x32x4", "16x16x4"});
    QTest::newRow("frmUnoVsUno") << ":/icons/unovsuno.ico" << QStringList({"32x32x1", "32x32x4", "32x32x4"});
    QTest::newRow("frmVSMaquina") << ":/icons/vsmaquina.ico" << QStringList({"32x32x4", "16x16x4"});
}

void LayoutTest::iconFilesHoldTheImagesEachWindowNeeds()
{
    QFETCH(QString, file);
    QFETCH(QStringList, images);
    QFile ico(file);
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray bytes = ico.readAll();
    auto word = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
    QCOMPARE(word(2), 1); // an icon, not a cursor
    QStringList found;
    for (int i = 0; i < word(4); ++i) {
        const int entry = 6 + 16 * i;
        // The bitmap's own header has the depth that counts.
        const int offset = word(entry + 12) | word(entry + 14) << 16;
        found.append(QStringLiteral("%1x%2x%3")
                             .arg(quint8(bytes[entry]))
                             .arg(quint8(bytes[entry + 1]))
                             .arg(word(offset + 14)));
    }
    QCOMPARE(found, images);

    QImageReader reader(file);
    QCOMPARE(reader.imageCount(), images.size());
}

void LayoutTest::logoIsProgressiveJfifAt96Dpi()
{
    QFile logo(QStringLiteral(LOGO_JPEG));
    QVERIFY(logo.open(QIODevice::ReadOnly));
    const QByteArray bytes = logo.readAll();
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF\xE0"));
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(bytes.mid(11, 2), QByteArray("\x01\x01", 2)); // version 1.01
    QCOMPARE(bytes.mid(13, 5), QByteArray("\x01\x00\x60\x00\x60", 5)); // 96 x 96 dots per inch
    QVERIFY(bytes.contains("\xFF\xC2")); // progressive frame
}

void LayoutTest::logoShowsExactlyTheJpegPicture()
{
    const QImage jpeg(QStringLiteral(LOGO_JPEG));
    QCOMPARE(jpeg.size(), QSize(253, 237));
    QCOMPARE(resources::logoPicture().toImage(), jpeg.convertToFormat(QImage::Format_RGB32));
}

// Each window shows the pictures of its own icon file, in every size the file holds.
void LayoutTest::windowsCarryTheirIcons()
{
    TestRig rig;
    app::frmMain main(rig.windows);
    app::frmAbout about(rig.messages, rig.store, rig.launcher);
    game::frmUnoVsUno twoPlayers(rig.windows, rig.messages, rig.screenReader);
    versus::frmVSMaquina versus(rig.windows, rig.messages, rig.screenReader, rig.fractions);
    const std::pair<QWidget *, const char *> windows[] = {
            {&main, ":/icons/main.ico"},
            {&about, ":/icons/about.ico"},
            {&twoPlayers, ":/icons/unovsuno.ico"},
            {&versus, ":/icons/vsmaquina.ico"},
    };
    for (const auto &[window, file] : windows) {
        const QIcon own(QString::fromLatin1(file));
        QCOMPARE(window->windowIcon().availableSizes(), own.availableSizes());
        for (const QSize &size : own.availableSizes())
            QVERIFY2(window->windowIcon().pixmap(size).toImage() == own.pixmap(size).toImage(), file);
    }
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
