// The windows' icons and the logo: the files they come from and what the windows show of them.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "game/frmUnoVsUno.h"
#include "pixels.h"
#include "resources/pictures.h"
#include "testrig.h"
#include "versus/frmVSMaquina.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QTest>

#include <memory>

// The logo is compared with a tolerance where a window scales it and exactly where nothing does.
// The icon and JPEG files are also read byte by byte, for facts that a decoded image no longer
// shows.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void logoIsStretchedOverItsImage_data();
    void logoIsStretchedOverItsImage();
    void iconFilesHoldTheImagesEachWindowNeeds_data();
    void iconFilesHoldTheImagesEachWindowNeeds();
    void logoIsProgressiveJfifAt96Dpi();
    void logoShowsExactlyTheJpegPicture();
    void windowsCarryTheirIcons();
};

void PicturesTest::logoIsStretchedOverItsImage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("twips"); // relative to the splash's frame or the main window
    QTest::newRow("frmSplash") << "frmSplash" << QRect(360, 795, 1455, 1545);
    QTest::newRow("frmMain") << "frmMain" << QRect(120, 480, 1455, 1545);
}

void PicturesTest::logoIsStretchedOverItsImage()
{
    QFETCH(QString, window);
    QFETCH(QRect, twips);
    TestRig rig;
    // Owns whichever window the row names; container points to that window or into it, so it must
    // not be used after this is gone.
    std::unique_ptr<QWidget> shown;
    QWidget *container;
    if (window == QLatin1String("frmSplash")) {
        shown = std::make_unique<app::frmSplash>(rig.windows);
        // The row's rectangle is measured from the frame, so the frame is rendered and not the
        // whole splash.
        container = shown->findChild<QFrame *>();
    } else {
        shown = std::make_unique<app::frmMain>(rig.windows);
        container = shown.get();
    }
    const QRect bounds(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    const QImage image = rendered(container).copy(bounds);
    // The picture is 253 by 237, wider than high, but its rectangle is 1455 by 1545 twips, higher
    // than wide. Scaling that kept the proportions would leave part of it uncovered.
    const QImage expected = resources::logoPicture()
                                    .toImage()
                                    .scaled(bounds.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
    int darkPixels = 0;
    // Every third pixel both ways, about one in nine, is enough to show a shifted or unstretched
    // logo.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            // Greys run from 0 to 255. A difference of 39 passes and 40 fails, which leaves room
            // for the window's scaling to smooth edges differently from the one above.
            QVERIFY(qAbs(qGray(image.pixel(x, y)) - qGray(expected.pixel(x, y))) < 40);
            darkPixels += qGray(image.pixel(x, y)) < 100;
        }
    // Two equally pale images would pass the comparison above; the dark samples show that
    // something is drawn.
    QVERIFY(darkPixels > 10); // the grid's strokes
}

void PicturesTest::iconFilesHoldTheImagesEachWindowNeeds_data()
{
    // Each image as width x height x bits per pixel, in the file's order.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("frmMain") << ":/icons/main.ico" << QStringList({"32x32x4", "16x16x4"});
    QTest::newRow("frmAbout") << ":/icons/about.ico" << QStringList({"32x32x4", "16x16x4"});
    // Two images agree in size and depth and are both listed, since the comparison goes by
    // position and number.
    QTest::newRow("frmUnoVsUno") << ":/icons/unovsuno.ico" << QStringList({"32x32x1", "32x32x4", "32x32x4"});
    QTest::newRow("frmVSMaquina") << ":/icons/vsmaquina.ico" << QStringList({"32x32x4", "16x16x4"});
}

void PicturesTest::iconFilesHoldTheImagesEachWindowNeeds()
{
    QFETCH(QString, file);
    QFETCH(QStringList, images);
    QFile ico(file);
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray bytes = ico.readAll();
    // Reads two bytes, low byte first: E8 02 gives 232 + 512 = 744. The casts keep a byte above 7F
    // from turning negative where char is signed, which would set all the higher bits.
    auto word = [&](int at) { return quint8(bytes[at]) | quint8(bytes[at + 1]) << 8; };
    QCOMPARE(word(2), 1); // an icon, not a cursor
    QStringList found;
    for (int i = 0; i < word(4); ++i) {
        // The file header takes 6 bytes and each directory entry 16, so the third entry starts at
        // 6 + 32 = 38.
        const int entry = 6 + 16 * i;
        // The bitmap's own header has the depth that counts.
        const int offset = word(entry + 12) | word(entry + 14) << 16;
        // Width and height come from the directory entry, because the bitmap's header counts the
        // mask in its height and so doubles it. The depth stands 14 bytes into that header, after
        // three four-byte fields and the two-byte plane count.
        found.append(QStringLiteral("%1x%2x%3")
                             .arg(quint8(bytes[entry]))
                             .arg(quint8(bytes[entry + 1]))
                             .arg(word(offset + 14)));
    }
    QCOMPARE(found, images);

    // Qt's reader must find as many images as the directory lists, or a window would lack one.
    QImageReader reader(file);
    QCOMPARE(reader.imageCount(), images.size());
}

void PicturesTest::logoIsProgressiveJfifAt96Dpi()
{
    QFile logo(QStringLiteral(LOGO_JPEG));
    QVERIFY(logo.open(QIODevice::ReadOnly));
    const QByteArray bytes = logo.readAll();
    // The start-of-image marker, then the marker of the first application segment. Its two length
    // bytes follow, which puts the identifier at byte 6.
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF\xE0"));
    // The length is given because the identifier includes its closing zero, where a plain C string
    // would end.
    QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(bytes.mid(11, 2), QByteArray("\x01\x01", 2)); // version 1.01
    // The first byte is the unit, 1 for inches; each density follows with its high byte first, so
    // 00 60 is 96.
    QCOMPARE(bytes.mid(13, 5), QByteArray("\x01\x00\x60\x00\x60", 5)); // 96 x 96 dots per inch
    QVERIFY(bytes.contains("\xFF\xC2")); // progressive frame
}

void PicturesTest::logoShowsExactlyTheJpegPicture()
{
    const QImage jpeg(QStringLiteral(LOGO_JPEG));
    // An image that failed to load has no size and fails here.
    QCOMPARE(jpeg.size(), QSize(253, 237));
    // Image equality takes in the pixel format, so the file's picture is brought to RGB32 first.
    QCOMPARE(resources::logoPicture().toImage(), jpeg.convertToFormat(QImage::Format_RGB32));
}

// Each window shows the pictures of its own icon file, in every size the file holds.
void PicturesTest::windowsCarryTheirIcons()
{
    // Declared before the windows, which are built on its parts, so that it outlives them.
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
        // Sizes are compared first, because an icon asked for a size it lacks can hand out a
        // smaller picture.
        QCOMPARE(window->windowIcon().availableSizes(), own.availableSizes());
        for (const QSize &size : own.availableSizes())
            QVERIFY2(window->windowIcon().pixmap(size).toImage() == own.pixmap(size).toImage(), file);
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
