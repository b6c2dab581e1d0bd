// What the windows show as they are rendered, checked at positions computed from the
// layout's twips (15 twips are one pixel).
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "drawngrid.h"
#include "game/frmUnoVsUno.h"
#include "gamecontrols.h"
#include "pixels.h"
#include "testrig.h"
#include "versus/frmVSMaquina.h"
#include "widgets/layout.h"
#include "widgets/valuelabel.h"
#include "windowsbyname.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>

#include <memory>

namespace {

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
    void gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data();
    void gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem();
    void scoreboardDividersAreDrawn_data();
    void scoreboardDividersAreDrawn();
    void aPaletteChangeReachesEveryOpenWindowItsLabelsAndLines();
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

void LayoutTest::gridLinesAreDrawnInWindowTextAndCellsAreFreeOfThem_data()
{
    addGameWindowRows();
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

// Switched to high contrast black with the windows open: the labels with a fixed colour take
// one that reads on their ground, and the lines the new window text.
void LayoutTest::aPaletteChangeReachesEveryOpenWindowItsLabelsAndLines()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    // The splash closes itself in its time; it stays for the test.
    splash.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    app::frmAbout about(rig.messages, rig.store, rig.launcher);
    const auto game = gameWindow(QStringLiteral("frmUnoVsUno"), rig);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette highContrast = before;
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::HighlightedText})
        highContrast.setColor(role, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        highContrast.setColor(role, Qt::white);
    // Qt hands the new palette to the widgets as its events are processed.
    QApplication::setPalette(highContrast);

    const QColor black(Qt::black), white(Qt::white);
    const auto colours = [](QWidget *control) {
        return std::pair(control->palette().color(QPalette::Window), control->palette().color(QPalette::WindowText));
    };
    QTRY_COMPARE(colours(splash.findChild<QLabel *>(QStringLiteral("lblProductName"))),
                 std::pair(QColor(0, 64, 0), white));
    QTRY_COMPARE(colours(about.findChild<QLabel *>(QStringLiteral("lblTitle"))), std::pair(black, white));
    QTRY_COMPARE(colours(game->findChild<QLabel *>(QStringLiteral("Label2"))), std::pair(black, white));
    QTRY_COMPARE(game->palette().color(QPalette::Window), black);
    const QImage image = rendered(game->centralWidget());
    QTRY_COMPARE(image.pixelColor(px(2640), px(1800)), white);
    QTRY_COMPARE(image.pixelColor(px(2880), px(1560)), white);
}

void LayoutTest::scoreboardDividersAreDrawn_data()
{
    addGameWindowRows();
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
    // The horizontal divider is checked at y = 56 from x = 1 to 54, the vertical one above at x =
    // 32 from y = 25 to 102, again without their end pixels.
    for (int x = 1; x < px(840) - 1; ++x)
        QCOMPARE(image.pixel(x, px(840)), ink);
    // Beside them the table is blank.
    QVERIFY(image.pixel(px(480) + 3, px(1200)) != ink);
    QVERIFY(image.pixel(px(240), px(840) + 3) != ink);
}

void LayoutTest::gameWindowsAreFilledWithTheButtonFace_data()
{
    addGameWindowRows();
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
    addGameWindowRows();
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

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
