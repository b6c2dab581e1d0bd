// The keyboard in the windows: where the focus starts, where Tab takes it, and the menus' keys.
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "game/frmUnoVsUno.h"
#include "gamecontrols.h"
#include "testrig.h"
#include "windowsbyname.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

class FocusTest : public QObject
{
    Q_OBJECT

private slots:
    void menuKeysActInBothGameWindows_data();
    void menuKeysActInBothGameWindows();
    void gameWindowGivesRestartTheFocusAndTabEndsOnTheBoard();
    void mainWindowGivesFirstModeTheFocusAndTabCyclesButtons();
    void nothingOnTheSplashTakesTheFocus();
};

void FocusTest::menuKeysActInBothGameWindows_data()
{
    // The rows have to fill the "window" column, which the test fetches and hands to showGame to
    // choose the window.
    addGameWindowRows();
}

void FocusTest::menuKeysActInBothGameWindows()
{
    QFETCH(QString, window);
    TestRig rig;
    game::GameWindow &game = showGame(rig.windows, window);
    // Qt matches menu keys and shortcuts only in the active window, so a key sent sooner would be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(&game));

    auto *archivo = game.findChild<QMenu *>(QStringLiteral("fef"));
    auto *ayuda = game.findChild<QMenu *>(QStringLiteral("fwefw"));
    // Alt+Y must leave this menu closed. The Alt+A that follows opens the other one, which proves
    // that Alt keys do reach the menu bar and that the first check does not pass for want of
    // focus.
    QTest::keyClick(&game, Qt::Key_Y, Qt::AltModifier);
    QVERIFY(!ayuda->isVisible());
    QTest::keyClick(&game, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(archivo->isVisible());
    QTest::keyClick(archivo, Qt::Key_Escape);
    QTRY_VERIFY(!archivo->isVisible());
    QTest::keyClick(archivo->parentWidget(), Qt::Key_Escape); // leaves the menu bar

    QVERIFY(QTest::qWaitForWindowActive(&game));
    QTest::keyClick(&game, Qt::Key_F1);
    // The window is looked up on each try, and the null test comes first because it may not exist
    // yet.
    QTRY_VERIFY(shownWindow<app::frmAbout>() && shownWindow<app::frmAbout>()->isVisible());
    QCOMPARE(rig.programEnd.ends, 0);

    // The window opened by F1 may hold the activation, and F4 has to act in the game window.
    game.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game));
    QTest::keyClick(&game, Qt::Key_F4);
    QCOMPARE(rig.programEnd.ends, 1);
}

void FocusTest::gameWindowGivesRestartTheFocusAndTabEndsOnTheBoard()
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
    // From the restart button three Tabs reach the switch button, cell 0 and the restart button
    // again, so the last pass proves that the order wraps.
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(restart, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), firstCell);
    // Brings the focus back to the restart button after the backward step.
    QTest::keyClick(firstCell, Qt::Key_Tab);

    // Enter presses the focused "Jugar de nuevo": the board is cleared.
    QTest::mouseClick(cell(game, 4), Qt::LeftButton);
    QTest::keyClick(restart, Qt::Key_Return);
    QCOMPARE(board(game), rules::Board{});
}

void FocusTest::mainWindowGivesFirstModeTheFocusAndTabCyclesButtons()
{
    TestRig rig;
    app::frmMain &main = rig.windows.show<app::frmMain>();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QStringList order;
    // Three buttons need four readings. The text is read before each Tab, so entry 0 is the
    // starting focus and entry 3 shows the wrap.
    for (int i = 0; i < 4; ++i) {
        order.append(static_cast<QPushButton *>(QApplication::focusWidget())->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"Uno contra uno", "Vs la máquina", "Salir", "Uno contra uno"}));
}

void FocusTest::nothingOnTheSplashTakesTheFocus()
{
    TestRig rig;
    app::frmSplash splash(rig.windows);
    // findChildren also goes down into nested widgets, so a control inside a container is checked
    // too.
    for (QWidget *control : splash.findChildren<QWidget *>())
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(FocusTest)
#include "tst_focus.moc"
