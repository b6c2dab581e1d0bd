// Which game window is in front, as the X server stacks them. Run twice: under a window
// manager, as the user sees it, and on a bare server, where only the program's own request
// can lift a window (a window manager may lift it anyway when it is activated).
#include "testrig.h"
#include "gamecontrols.h"
#include "xconnection.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The child of the root window that holds `window`: its frame, where a window manager framed it.
xcb_window_t outermost(xcb_window_t window)
{
    for (;;) {
        auto *reply = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr);
        const xcb_window_t parent = reply->parent;
        const bool atRoot = parent == reply->root;
        std::free(reply);
        if (atRoot)
            return window;
        window = parent;
    }
}

// Of `windows`, the one the X server stacks highest.
QWidget *frontmost(const QList<QWidget *> &windows)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    auto *reply = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root), nullptr);
    // The root's children come from the bottom of the stack up.
    const xcb_window_t *stack = xcb_query_tree_children(reply);
    QWidget *front = nullptr;
    for (int i = 0; i < xcb_query_tree_children_length(reply); ++i) {
        for (QWidget *window : windows) {
            if (outermost(static_cast<xcb_window_t>(window->winId())) == stack[i])
                front = window;
        }
    }
    std::free(reply);
    return front;
}

} // namespace

class StackingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachGameWindowBringsTheOtherOpenOneToTheFront();
};

void StackingTest::initTestCase()
{
    QVERIFY2(qGuiApp->platformName() == QLatin1String("xcb"), "runs on an X display");
}

// Both game windows are centred, so the one behind is hidden under the other.
void StackingTest::eachGameWindowBringsTheOtherOpenOneToTheFront()
{
    TestRig rig;
    QWidget *from = &rig.windows.show<versus::frmVSMaquina>();
    QVERIFY(QTest::qWaitForWindowExposed(from, xPatience));
    switchButton(*from)->click();
    QWidget *to = shownWindow<game::frmUnoVsUno>();
    QVERIFY(to);
    QVERIFY(QTest::qWaitForWindowExposed(to, xPatience));
    QTRY_COMPARE_WITH_TIMEOUT(frontmost({from, to}), to, xPatience);

    // Each switch asks for the window behind, which is open already.
    for (int i = 0; i < 2; ++i) {
        std::swap(from, to);
        QTest::mouseClick(switchButton(*from), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(frontmost({from, to}), to, xPatience);
    }
}

QTEST_MAIN(StackingTest)
#include "tst_stacking.moc"
