// The program as main() runs it, its own services and all: the window rules, not Qt's rule of
// the last window, decide when it ends.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/startup/program.h"
#include "game/frmUnoVsUno.h"
#include "shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void theAboutWindowKeepsTheProgramGoingAfterTheLastGameWindowCloses();
};

// Qt counts neither the splash nor the about window, a tool window, as a window that keeps a
// program going; for the player the about window is as open as any.
void ProgramTest::theAboutWindowKeepsTheProgramGoingAfterTheLastGameWindowCloses()
{
    enum Step { ChooseMode, OpenAbout, CloseGame, LetEventsRun, CloseAbout = LetEventsRun + 5, Done };
    int step = ChooseMode;
    bool aboutOutlivedTheGame = false;
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
        if (step == ChooseMode && shownWindow<app::frmMain>()) {
            shownWindow<app::frmMain>()->findChild<QPushButton *>(QStringLiteral("cmdUnoUno"))->click();
            ++step;
        } else if (step == OpenAbout && shownWindow<game::frmUnoVsUno>()) {
            shownWindow<game::frmUnoVsUno>()->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
            ++step;
        } else if (step == CloseGame && shownWindow<app::frmAbout>()) {
            shownWindow<game::frmUnoVsUno>()->close();
            ++step;
        } else if (step >= LetEventsRun && step < CloseAbout) {
            ++step;
        } else if (step == CloseAbout) {
            aboutOutlivedTheGame = shownWindow<app::frmAbout>() != nullptr;
            if (aboutOutlivedTheGame)
                shownWindow<app::frmAbout>()->close();
            ++step;
        }
    });
    user.start(20);
    // A program that does not end when its last window closes fails here rather than hang.
    QTimer::singleShot(30000, qApp, [] { QApplication::exit(2); });

    QCOMPARE(startup::runProgram(*qApp), 0);
    QVERIFY2(aboutOutlivedTheGame, "the about window is still open after the game window closed");
    QCOMPARE(step, int(Done));
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
