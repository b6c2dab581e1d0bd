/*
 * Opens the program's windows and checks which of them are there afterwards and how often the
 * program was told to end. Each test builds its own TestRig, whose windows member opens them and
 * whose programEnd counts the ends. A closed window is deleted later, from the event loop, so
 * tests that close one hold it in a QPointer or leave its reference alone, and let events run
 * before they look. Several splash tests also work through the timer that leads from the splash to
 * the mode selection.
 */
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "pixels.h"
#include "testrig.h"
#include "game/frmUnoVsUno.h"
#include "ticks.h"
#include "versus/frmVSMaquina.h"

#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

// The splash, the mode selection and the rules for opening windows and ending the program.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void splashShowsTheVersion();
    void licenceLineIsDrawnAgainstItsRightEdge();
    void keysOnTheSplash_data();
    void keysOnTheSplash();
    void splashGivesWayToTheModeSelectionOnce();
    void keyAndTickArrivingTogetherEndTheProgram();
    void modeButtonsOpenTheirGameWithoutEndingTheProgram_data();
    void modeButtonsOpenTheirGameWithoutEndingTheProgram();
    void leavingTheModeSelectionEndsTheProgram_data();
    void leavingTheModeSelectionEndsTheProgram();
    void eachWindowClassHasOneModelessInstance();
    void closingOneOfTwoOpenWindowsKeepsTheProgramRunning();
    void windowShownAgainRightAfterClosingIsLoadedAfresh();
    void minimizedWindowIsStillTheOneInstance();
};

// Clicks the button with this object name. A missing one fails the test, but QVERIFY2 returns only
// from this helper, so the caller carries on with its next line.
static void pressButton(QWidget &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void StartupTest::splashShowsTheVersion()
{
    TestRig rig;
    auto &splash = rig.windows.show<app::frmSplash>();
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.3.4"));
    auto *timer = splash.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
}

// The line is much wider than its text, which ends where the lines under it end.
void StartupTest::licenceLineIsDrawnAgainstItsRightEdge()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    auto *line = splash.findChild<QLabel *>(QStringLiteral("lblLicenseTo"));
    QCOMPARE(line->text(), QStringLiteral("Licencia otorgada a: usuario de Bolmira"));
    const QImage image = rendered(line);
    // The bottom left corner stands for the background, which holds as long as the text keeps
    // clear of it.
    const QRgb background = image.pixel(0, image.height() - 1);
    // Grows to the smallest rectangle around the pixels that differ from the background; it stays
    // empty if there are none.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(!ink.isEmpty(), "the text is drawn");
    const int textWidth = line->fontMetrics().horizontalAdvance(line->text());
    // Without this the next check could pass for text at the left. With a text of 200 pixels the
    // label must exceed 400, so the ink has to start at column 197 or later.
    QVERIFY2(image.width() > 2 * textWidth, qPrintable(QString::number(image.width())));
    // right() is the last column inside the rectangle, so up to three blank columns are allowed at
    // the right edge.
    QVERIFY2(ink.right() >= image.width() - 4 && ink.left() >= image.width() - textWidth - 4,
             qPrintable(QStringLiteral("the text spans %1 to %2 of %3 pixels")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(image.width())));
}

// A key that types a character ends the program; one that types none changes nothing.
void StartupTest::keysOnTheSplash_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ends");
    QTest::newRow("letter") << int(Qt::Key_A) << true;
    QTest::newRow("digit") << int(Qt::Key_5) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    // Return, Escape and Backspace carry a control character as their text, so they count as
    // typing, unlike the arrow and the modifiers.
    QTest::newRow("enter") << int(Qt::Key_Return) << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("function key") << int(Qt::Key_F1) << false;
    QTest::newRow("shift") << int(Qt::Key_Shift) << false;
    QTest::newRow("control") << int(Qt::Key_Control) << false;
}

void StartupTest::keysOnTheSplash()
{
    QFETCH(int, key);
    QFETCH(bool, ends);
    TestRig rig;
    QPointer<app::frmSplash> splash = &rig.windows.show<app::frmSplash>();
    QPointer<QTimer> timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));

    QTest::keyClick(splash, Qt::Key(key));
    // The wait also carries out deferred deletions, which processEvents() alone leaves pending
    // here. Where nothing should happen, one round of events lets an unwanted close show itself.
    if (ends)
        QTRY_VERIFY(!splash);
    else
        QCoreApplication::processEvents();

    QCOMPARE(rig.programEnd.ends, ends ? 1 : 0);
    QCOMPARE(splash && splash->isVisible(), !ends);
    // The timer goes with the splash: no tick can bring the mode selection after an end.
    QCOMPARE(bool(timer), !ends);
    QVERIFY(!shownWindow<app::frmMain>());
}

void StartupTest::splashGivesWayToTheModeSelectionOnce()
{
    TestRig rig;
    QPointer<app::frmSplash> splash = &rig.windows.show<app::frmSplash>();
    QPointer<QTimer> timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    // An arrow types no character, so the splash must stay and its timer must still lead on.
    QTest::keyClick(splash, Qt::Key_Down);

    // The mode selection is looked for without running events first, so the tick has to be handled
    // by the time this returns.
    QVERIFY(deliverTick(timer));

    QVERIFY(shownWindow<app::frmMain>());
    QVERIFY(shownWindow<app::frmMain>()->isVisible());
    QTRY_VERIFY(!splash);
    // The timer went with the splash, so there is no second tick.
    QVERIFY(!timer);
    QCoreApplication::processEvents();
    QCOMPARE(rig.programEnd.ends, 0);
    QVERIFY(shownWindow<app::frmMain>()->isVisible());
}

void StartupTest::keyAndTickArrivingTogetherEndTheProgram()
{
    TestRig rig;
    auto &splash = rig.windows.show<app::frmSplash>();
    // Posted, not sent, so that the key waits in the queue for the tick; Qt owns and deletes the
    // event.
    QCoreApplication::postEvent(&splash,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    // A busy machine: by the time events run, the timer is due as well.
    postTick(splash.findChild<QTimer *>(QStringLiteral("Timer1")));

    QTRY_COMPARE(rig.programEnd.ends, 1);
    QCoreApplication::processEvents();
    QVERIFY(!shownWindow<app::frmMain>());
}

void StartupTest::modeButtonsOpenTheirGameWithoutEndingTheProgram_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("versus");
    QTest::newRow("Uno contra uno") << "cmdUnoUno" << false;
    QTest::newRow("Vs la máquina") << "cmdVsMaquina" << true;
}

void StartupTest::modeButtonsOpenTheirGameWithoutEndingTheProgram()
{
    QFETCH(QString, button);
    QFETCH(bool, versus);
    TestRig rig;
    QPointer<app::frmMain> main = &rig.windows.show<app::frmMain>();

    pressButton(*main, button.toLatin1().constData());
    QCoreApplication::processEvents();

    QTRY_VERIFY(!main);
    // The two window classes have no common pointer type for the conditional, hence the casts.
    QWidget *game = versus ? static_cast<QWidget *>(shownWindow<versus::frmVSMaquina>())
                           : static_cast<QWidget *>(shownWindow<game::frmUnoVsUno>());
    QVERIFY(game && game->isVisible());
    // The mode selection has closed by now, but the game window is open, so this is not the end.
    QCOMPARE(rig.programEnd.ends, 0);
}

void StartupTest::leavingTheModeSelectionEndsTheProgram_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Salir") << true;
    QTest::newRow("close button") << false;
}

void StartupTest::leavingTheModeSelectionEndsTheProgram()
{
    QFETCH(bool, byButton);
    TestRig rig;
    auto &main = rig.windows.show<app::frmMain>();

    if (byButton)
        pressButton(main, "Command1");
    else
        main.close();

    // No game window is open here, which sets this apart from the mode buttons: the same closing
    // now counts as an end.
    QTRY_COMPARE(rig.programEnd.ends, 1);
}

void StartupTest::eachWindowClassHasOneModelessInstance()
{
    TestRig rig;
    auto &first = rig.windows.show<game::frmUnoVsUno>();
    auto &again = rig.windows.show<game::frmUnoVsUno>();

    QCOMPARE(&first, &again);
    QCOMPARE(shownWindow<game::frmUnoVsUno>(), &first);
    QVERIFY(!first.parentWidget());
    QVERIFY(!first.isModal());
    QCOMPARE(first.windowModality(), Qt::NonModal);
    QVERIFY(!shownWindow<versus::frmVSMaquina>());
}

void StartupTest::closingOneOfTwoOpenWindowsKeepsTheProgramRunning()
{
    TestRig rig;
    auto &twoPlayers = rig.windows.show<game::frmUnoVsUno>();
    auto &versus = rig.windows.show<versus::frmVSMaquina>();

    twoPlayers.close();
    QCoreApplication::processEvents();
    QCOMPARE(rig.programEnd.ends, 0);

    versus.close();
    QTRY_COMPARE(rig.programEnd.ends, 1);
}

void StartupTest::windowShownAgainRightAfterClosingIsLoadedAfresh()
{
    TestRig rig;
    // Stays open so that closing the About window does not close the last one.
    rig.windows.show<game::frmUnoVsUno>();
    QPointer<app::frmAbout> first = &rig.windows.show<app::frmAbout>();
    // Marks the first window: if the text is back at the end, the second was built anew and not
    // reused.
    first->findChild<QLabel *>(QStringLiteral("lblVersion"))->clear();

    // Both handled before Qt gets round to deleting the first window.
    first->close();
    QPointer<app::frmAbout> second = &rig.windows.show<app::frmAbout>();
    // Asks for the deferred deletions by name, as they are otherwise left to a running event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(shownWindow<app::frmAbout>(), second.data());
    QVERIFY(second->isVisible());
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Versión 1.3"));
}

// The desktop hides a window it minimizes; that window is still open and still the one.
void StartupTest::minimizedWindowIsStillTheOneInstance()
{
    TestRig rig;
    app::frmAbout &about = rig.windows.show<app::frmAbout>();
    about.showMinimized();
    QCoreApplication::processEvents();

    QCOMPARE(shownWindow<app::frmAbout>(), &about);
    // A lookup that went by visibility would miss the minimized window and open a second one.
    QCOMPARE(&rig.windows.show<app::frmAbout>(), &about);
    QCOMPARE(rig.programEnd.ends, 0);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
