// The colours a layout's pair shows on a desktop's palette: its own where its text reads on its
// ground, and otherwise its ground with a text colour of the desktop's that reads there.
#include "widgets/contrast.h"
#include "widgets/layout.h"

#include <QTest>

namespace {

// The colours in which the test desktops differ; paletteOf() spreads them over the palette's
// roles.
struct Colours
{
    QColor window, windowText, button, buttonText, highlightedText;
};

// Base and Text repeat the window's pair, so that a text field looks like the window around it.
// Each colour is set for the active, inactive and disabled states alike, as no colour group is
// named.
QPalette paletteOf(const Colours &colours)
{
    QPalette palette;
    palette.setColor(QPalette::Window, colours.window);
    palette.setColor(QPalette::WindowText, colours.windowText);
    palette.setColor(QPalette::Base, colours.window);
    palette.setColor(QPalette::Text, colours.windowText);
    palette.setColor(QPalette::Button, colours.button);
    palette.setColor(QPalette::ButtonText, colours.buttonText);
    palette.setColor(QPalette::HighlightedText, colours.highlightedText);
    return palette;
}

// Qt's own light palette, a dark desktop's, and Windows' High Contrast Black.
const Colours light{QColor(0xef, 0xef, 0xef), Qt::black, QColor(0xef, 0xef, 0xef), Qt::black, Qt::white};
// Window and button differ slightly here, 32 against 35 and f0 against ee in hexadecimal, so a
// result shows which role it came from.
const Colours dark{QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x35, 0x35, 0x35),
                   QColor(0xee, 0xee, 0xee), Qt::white};
// The highlighted text is black here and white on the other two desktops, so a pair that reads
// there can fail here.
const Colours highContrastBlack{Qt::black, Qt::white, Qt::black, Qt::white, Qt::black};

constexpr quint32 black = 0x00000000;
// Green is the middle byte. These three constants read the same with red and blue exchanged, so
// the tests do not depend on that order.
constexpr quint32 darkGreen = 0x00004000;
constexpr quint32 midGrey = 0x00777777;

} // namespace

class ReadableColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void contrastIsMeasuredAsWcagDoes_data();
    void contrastIsMeasuredAsWcagDoes();
    void pairsShowReadableColours_data();
    void pairsShowReadableColours();
};

void ReadableColorsTest::contrastIsMeasuredAsWcagDoes_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratio is the lighter luminance plus 0.05 over the darker plus 0.05. White is 1 and black
    // 0, so 1.05 / 0.05 = 21, the highest there is.
    QTest::newRow("black and white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << QColor(0x80, 0x00, 0x80) << QColor(0x80, 0x00, 0x80) << 1.0;
    // Only green contributes: 40 hexadecimal is about 0.0513 in linear light, times its weight
    // 0.7152 is 0.0367, and 0.0867 / 0.05 = 1.73.
    QTest::newRow("black on dark green") << QColor(Qt::black) << QColor(0x00, 0x40, 0x00) << 1.73;
    QTest::newRow("black on a dark grey") << QColor(Qt::black) << QColor(0x32, 0x32, 0x32) << 1.64;
    QTest::newRow("white on dark green") << QColor(Qt::white) << QColor(0x00, 0x40, 0x00) << 12.12;
}

void ReadableColorsTest::contrastIsMeasuredAsWcagDoes()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The table has two decimals, so a measured ratio may differ by just under half of the last
    // one.
    QVERIFY2(qAbs(widgets::contrastRatio(a, b) - ratio) < 0.005,
             qPrintable(QString::number(widgets::contrastRatio(a, b))));
}

void ReadableColorsTest::pairsShowReadableColours_data()
{
    using namespace widgets::systemColor;
    QTest::addColumn<QPalette>("palette");
    // The layout's pair may hold plain colours or system colour codes; the two shown columns hold
    // what the palette makes of them.
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<QColor>("shownBack");
    QTest::addColumn<QColor>("shownFore");

    const QColor green(0x00, 0x40, 0x00);
    // Black on this light grey has a ratio of about 18, so nothing is replaced.
    QTest::newRow("light: black on the button face stays")
            << paletteOf(light) << buttonFace << black << light.button << QColor(Qt::black);
    QTest::newRow("light: highlighted text on dark green stays")
            << paletteOf(light) << darkGreen << highlightText << green << QColor(Qt::white);
    // Black on 35 hexadecimal comes to about 1.7, too little to read, so the button's own text
    // colour steps in.
    QTest::newRow("dark: black on the button face takes the button text")
            << paletteOf(dark) << buttonFace << black << dark.button << dark.buttonText;
    QTest::newRow("dark: the button text on the button face stays")
            << paletteOf(dark) << buttonFace << buttonText << dark.button << dark.buttonText;
    QTest::newRow("high contrast: black on the button face takes the button text")
            << paletteOf(highContrastBlack) << buttonFace << black << QColor(Qt::black) << QColor(Qt::white);
    // The highlighted text is black on this desktop and reaches 1.73 on the green, as measured
    // above, while the white window text reaches 12.12.
    QTest::newRow("high contrast: dark green keeps its ground, its text takes the window text")
            << paletteOf(highContrastBlack) << darkGreen << highlightText << green << QColor(Qt::white);

    Colours unreadableButton = highContrastBlack;
    // Ground and button text are now both black, a ratio of 1, and so is the highlighted text.
    // That leaves the window text as the palette's white.
    unreadableButton.buttonText = Qt::black;
    QTest::newRow("a ground whose own text does not read takes the next that does")
            << paletteOf(unreadableButton) << buttonFace << black << QColor(Qt::black) << QColor(Qt::white);
    const QColor grey(0x77, 0x77, 0x77);
    const Colours allGrey{grey, grey, grey, grey, grey};
    // On this grey black reaches about 4.69 and white about 4.48, so black wins by a little. All
    // the palette's texts equal the ground and have a ratio of 1.
    QTest::newRow("where no text of the desktop reads, black or white, whichever reads better")
            << paletteOf(allGrey) << midGrey << windowText << grey << QColor(Qt::black);
}

void ReadableColorsTest::pairsShowReadableColours()
{
    QFETCH(QPalette, palette);
    QFETCH(quint32, back);
    QFETCH(quint32, fore);
    QFETCH(QColor, shownBack);
    QFETCH(QColor, shownFore);
    const widgets::ShownColors shown = widgets::readableColors({back, fore}, palette);
    // The ground is compared in every row as well, because a pair is made readable through its
    // text alone.
    QCOMPARE(shown.back, shownBack);
    QCOMPARE(shown.fore, shownFore);
}

QTEST_MAIN(ReadableColorsTest)
#include "tst_readablecolors.moc"
