// The application as the program starts it, before its first window: what it makes of Qt's
// settings in the user's environment.
#include "app/startup/displaystart.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class StartApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void aScaleFactorThatIsNotPositiveIsNotUsed();
};

// Qt would draw the windows at a scale of -1: nothing at all.
void StartApplicationTest::aScaleFactorThatIsNotPositiveIsNotUsed()
{
    qputenv("QT_SCALE_FACTOR", "-1");
    char name[] = "bolmira";
    char *argv[] = {name, nullptr};
    int argc = 1;
    const std::unique_ptr<QApplication> application = startup::startApplication(argc, argv);
    QWidget window;
    window.show();

    QCOMPARE(window.devicePixelRatioF(), 1.0);
    QCOMPARE(window.grab().size(), window.size());
}

QTEST_APPLESS_MAIN(StartApplicationTest)
#include "tst_startapplication.moc"
