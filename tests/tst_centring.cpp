// Where a window first appears: centred in the screen's free area, and never with its title
// bar above or left of it, however large the window is at the screen's scale.
#include "app/centring.h"

#include <QTest>

class CentringTest : public QObject
{
    Q_OBJECT

private slots:
    void frameIsCentredAndItsCornerKeptInTheAvailableArea_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("corner");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("fits: centred") << QSize(400, 300) << screen << QPoint(312, 234);
        QTest::newRow("below a panel: centred in what is left")
                << QSize(400, 300) << QRect(0, 24, 1024, 744) << QPoint(312, 246);
        QTest::newRow("as large as the area") << QSize(1024, 768) << screen << QPoint(0, 0);
        // The computer window at a scale factor of 2 on a 640 x 480 screen, in logical pixels.
        QTest::newRow("taller: top at the area's top") << QSize(322, 252) << QRect(0, 0, 320, 240) << QPoint(0, 0);
        QTest::newRow("taller below a panel") << QSize(200, 300) << QRect(0, 24, 1024, 200) << QPoint(412, 24);
        QTest::newRow("wider beside a panel") << QSize(900, 300) << QRect(48, 0, 600, 768) << QPoint(48, 234);
        QTest::newRow("on a second screen") << QSize(2000, 1000) << QRect(1024, 100, 800, 600) << QPoint(1024, 100);
    }

    void frameIsCentredAndItsCornerKeptInTheAvailableArea()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, corner);
        QCOMPARE(app::centredIn(frame, available), corner);
    }
};

QTEST_APPLESS_MAIN(CentringTest)
#include "tst_centring.moc"
