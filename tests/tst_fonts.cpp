// The faces and sizes the windows' texts are drawn in.
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "game/frmUnoVsUno.h"
#include "gamecontrols.h"
#include "testrig.h"
#include "versus/frmVSMaquina.h"
#include "windowsbyname.h"

#include <QLabel>
#include <QTest>

#include <memory>

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void fontsHaveTheirSizeInPixels_data();
    void fontsHaveTheirSizeInPixels();
    void metricCompatibleFacesStandInForArialAndTimes();
};

void FontsTest::fontsHaveTheirSizeInPixels_data()
{
    // 96 dots per inch: 8.25 pt is 11 pixels, 12 pt 16, 15.75 pt 21, 18 pt 24, 27.75 pt 37.
    QTest::addColumn<QString>("window");
    // The caption is what finds the label, so it has to follow the window's wording.
    QTest::addColumn<QString>("caption");
    // Pixels are points times 96/72, as a point is 1/72 inch: 15.75 * 96 / 72 = 21.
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

void FontsTest::fontsHaveTheirSizeInPixels()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    TestRig rig;
    // Owns the window, and with it the label found below, until the test ends. Declared after the
    // rig, it is destroyed before it.
    const std::unique_ptr<QWidget> shown = anyWindow(window, rig);
    QLabel *label = labelWithText(shown.get(), caption);
    // Ends the row here if no label was found, before the pointer is used.
    QVERIFY(label);
    // QFontInfo describes the font Qt really found, where QFont would only repeat what was asked
    // for.
    const QFontInfo info(label->font());
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
}

// The result depends on the machine: the Liberation faces must be installed, and font matching
// must choose them for these two names.
void FontsTest::metricCompatibleFacesStandInForArialAndTimes()
{
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(), QStringLiteral("Liberation Serif"));
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
