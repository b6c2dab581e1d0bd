#include "app/startup/xvisual.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

// The start-up's check of the visual that -visual names, against the X display that Qt has
// connected to (tests/with-display.sh starts one).
class XVisualTest : public QObject
{
    Q_OBJECT

private slots:
    void theDisplaysDefaultVisualIsFound()
    {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY2(x11, "not on X");
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
        QVERIFY(startup::displayHasVisual(screen->root_visual));
    }

    // Xvfb numbers its visuals from 0x21, and Qt's X platform takes 0 for a visual too.
    void aVisualTheDisplayLacksIsNotFound()
    {
        QVERIFY(!startup::displayHasVisual(1));
        QVERIFY(!startup::displayHasVisual(0));
    }
};

QTEST_MAIN(XVisualTest)
#include "tst_xvisual.moc"
