// The windows as a window manager shows them on a real X display: client sizes,
// frames, task-bar entries, what the user may do with them, where they first appear, and the
// board's focus mark as the X server shows it.
#include "drawngrid.h"
#include "pixels.h"
#include "xconnection.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "app/messageboxpresenter.h"
#include "game/frmUnoVsUno.h"
#include "testrig.h"
#include "versus/frmVSMaquina.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

xcb_atom_t atom(const char *name)
{
    auto *reply = xcb_intern_atom_reply(
            connection(), xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

// The 32-bit values of a window property.
QList<quint32> windowProperty(xcb_window_t window, const char *name)
{
    auto *reply = xcb_get_property_reply(
            connection(), xcb_get_property(connection(), 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
            nullptr);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values.append(data[i]);
    }
    std::free(reply);
    return values;
}

bool hasAtom(QWidget *window, const char *propertyName, const char *atomName)
{
    return windowProperty(static_cast<xcb_window_t>(window->winId()), propertyName).contains(atom(atomName));
}

// The size of the window's own X window, without the frame the window manager adds.
QSize xSize(QWidget *window)
{
    auto *reply = xcb_get_geometry_reply(
            connection(), xcb_get_geometry(connection(), static_cast<xcb_window_t>(window->winId())), nullptr);
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

// Left, right, top and bottom of the frame, once the window manager has framed the window.
QList<quint32> frameExtents(QWidget *window)
{
    return windowProperty(static_cast<xcb_window_t>(window->winId()), "_NET_FRAME_EXTENTS");
}

// The window that the X server sends key presses to.
xcb_window_t inputFocus()
{
    auto *reply = xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    return focus;
}

// The frame around the window as the X server has placed it.
QRect xFrame(QWidget *window)
{
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    auto *reply = xcb_translate_coordinates_reply(connection(), xcb_translate_coordinates(connection(), id, root, 0, 0),
                                                  nullptr);
    const QPoint client(reply->dst_x, reply->dst_y);
    std::free(reply);
    const QList<quint32> extents = frameExtents(window);
    if (extents.size() != 4)
        return {};
    return QRect(client, xSize(window)).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
}

bool isCentred(QWidget *window)
{
    const QPoint offset = xFrame(window).center() - window->screen()->availableGeometry().center();
    return offset.manhattanLength() <= 2;
}

void saveScreenshot(QWidget *window, const QString &name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    const QRect frame = window->frameGeometry();
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    QVERIFY(shot.save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name)));
}

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splashHasNoTitleBarAndNoTaskBarEntry();
    void modeAndAboutWindowsAreFixedAndOutOfTheTaskBar_data();
    void modeAndAboutWindowsAreFixedAndOutOfTheTaskBar();
    void gameWindowsCanBeMinimizedButNotResizedOrMaximized_data();
    void gameWindowsCanBeMinimizedButNotResizedOrMaximized();
    void focusMarkIsCentredOnTheFocusedSquareOnScreen();
    void messageBoxBelongsToItsWindowAndIsCentredOnTheScreen();

private:
    // Shows the window, waits for its frame and checks that it appears centred.
    void showFramed(QWidget *window);
};

void DesktopTest::initTestCase()
{
    QVERIFY2(qGuiApp->platformName() == QLatin1String("xcb"), "runs on an X display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    QTRY_VERIFY2_WITH_TIMEOUT(!windowProperty(root, "_NET_SUPPORTING_WM_CHECK").isEmpty(),
                              "a window manager is running", xPatience);
}

void DesktopTest::showFramed(QWidget *window)
{
    QVERIFY(QTest::qWaitForWindowExposed(window, xPatience));
    QTRY_COMPARE_WITH_TIMEOUT(frameExtents(window).size(), 4, xPatience);
    QTRY_VERIFY_WITH_TIMEOUT(isCentred(window), xPatience);
}

void DesktopTest::splashHasNoTitleBarAndNoTaskBarEntry()
{
    TestRig rig;
    app::frmSplash &splash = rig.windows.show<app::frmSplash>();
    splash.findChild<QTimer *>()->stop();
    showFramed(&splash);

    QCOMPARE(xSize(&splash), QSize(px(7260), px(4635)));
    // The desktop gives the splash the keyboard, so a key press reaches it.
    QTRY_COMPARE_WITH_TIMEOUT(inputFocus(), static_cast<xcb_window_t>(splash.winId()), xPatience);
    QCOMPARE(frameExtents(&splash), QList<quint32>({0, 0, 0, 0}));
    QVERIFY(hasAtom(&splash, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    saveScreenshot(&splash, QStringLiteral("frmSplash"));
}

void DesktopTest::modeAndAboutWindowsAreFixedAndOutOfTheTaskBar_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size"); // twips
    QTest::addColumn<bool>("toolWindow");
    QTest::newRow("frmMain, a dialog") << "frmMain" << QSize(4680, 3195) << false;
    QTest::newRow("frmAbout, a tool window") << "frmAbout" << QSize(5730, 3555) << true;
}

void DesktopTest::modeAndAboutWindowsAreFixedAndOutOfTheTaskBar()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(bool, toolWindow);
    TestRig rig;
    QWidget &shown = window == QLatin1String("frmMain") ? static_cast<QWidget &>(rig.windows.show<app::frmMain>())
                                                        : static_cast<QWidget &>(rig.windows.show<app::frmAbout>());
    showFramed(&shown);

    QCOMPARE(xSize(&shown), QSize(px(size.width()), px(size.height())));
    QVERIFY(frameExtents(&shown)[2] > 0); // a title bar
    QCOMPARE(hasAtom(&shown, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY"), toolWindow);
    QVERIFY(hasAtom(&shown, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(!hasAtom(&shown, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE"));
    QVERIFY(!hasAtom(&shown, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    saveScreenshot(&shown, window);
}

void DesktopTest::gameWindowsCanBeMinimizedButNotResizedOrMaximized_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client"); // twips, below the menu bar
    QTest::newRow("frmUnoVsUno") << "frmUnoVsUno" << QSize(4680, 3390);
    QTest::newRow("frmVSMaquina") << "frmVSMaquina" << QSize(4785, 3840);
}

void DesktopTest::gameWindowsCanBeMinimizedButNotResizedOrMaximized()
{
    QFETCH(QString, window);
    QFETCH(QSize, client);
    TestRig rig;
    QMainWindow &game = showGame(rig.windows, window);
    showFramed(&game);

    const QSize clientPixels(px(client.width()), px(client.height()));
    QCOMPARE(game.centralWidget()->size(), clientPixels);
    QCOMPARE(game.centralWidget()->mapTo(&game, QPoint()), QPoint(0, game.menuBar()->height()));
    const QSize size = xSize(&game);
    QCOMPARE(size, QSize(clientPixels.width(), game.menuBar()->height() + clientPixels.height()));
    QVERIFY(!hasAtom(&game, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(hasAtom(&game, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MINIMIZE"));
    QVERIFY(!hasAtom(&game, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE"));
    QVERIFY(!hasAtom(&game, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_VERT"));
    saveScreenshot(&game, window);

    // Asked to maximize, the window manager leaves the size alone. The move that
    // follows is handled after it, so once the window has moved the answer is in.
    game.setWindowState(Qt::WindowMaximized);
    const QPoint before = game.pos();
    game.move(before + QPoint(10, 10));
    QTRY_COMPARE_WITH_TIMEOUT(game.pos(), before + QPoint(10, 10), xPatience);
    QCOMPARE(xSize(&game), size);
}

// The window's client area as the X server shows it.
QImage shownClient(QMainWindow &window)
{
    const QWidget *client = window.centralWidget();
    const QPoint origin = client->mapToGlobal(QPoint());
    return window.screen()
            ->grabWindow(0, origin.x(), origin.y(), client->width(), client->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
}

void DesktopTest::focusMarkIsCentredOnTheFocusedSquareOnScreen()
{
    TestRig rig;
    game::frmUnoVsUno &game = rig.windows.show<game::frmUnoVsUno>();
    showFramed(&game);
    QVERIFY(QTest::qWaitForWindowActive(&game, xPatience));
    const QRgb background = game.centralWidget()->palette().color(QPalette::Window).rgb();
    // The squares marked in one picture of the client area, which also gives the grid.
    QImage shown;
    std::array<QRect, 9> squares;
    const auto marked = [&] {
        shown = shownClient(game);
        squares = drawnSquares(shown);
        return squares[0].isValid() ? markedSquares(shown, squares, background) : QList<int>{-1};
    };
    QTRY_COMPARE_WITH_TIMEOUT(marked(), QList<int>{}, xPatience);

    // From "Jugar de nuevo" past "Vs Máquina" to the board, then to its middle cell.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lbl(4)"));
    // The server may show the window part way through its drawing, so the picture is taken again
    // until the drawing is whole.
    QPoint offset;
    const auto centredOnTheMiddle = [&] {
        if (marked() != QList<int>{4})
            return false;
        offset = drawnIn(shown, squares[4].adjusted(1, 1, -1, -1), background).center() - squares[4].center();
        return offset.manhattanLength() <= 1;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(centredOnTheMiddle(),
                              qPrintable(QStringLiteral("the mark is %1, %2 pixels off the middle square's centre")
                                                 .arg(offset.x())
                                                 .arg(offset.y())),
                              xPatience);
    saveScreenshot(&game, QStringLiteral("focus-mark"));
}

// The box is read once the window manager has framed it, then closed with its OK button.
void DesktopTest::messageBoxBelongsToItsWindowAndIsCentredOnTheScreen()
{
    TestRig rig;
    game::frmUnoVsUno &game = rig.windows.show<game::frmUnoVsUno>();
    showFramed(&game);
    // In the corner, a box centred on its window would be far from the middle of the screen.
    game.windowHandle()->setFramePosition(QPoint(0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(xFrame(&game).topLeft(), QPoint(0, 0), xPatience);
    QList<quint32> transientFor;
    bool framed = false;
    QRect frame;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Closed whatever it shows, so that a failure cannot leave the box waiting.
        framed = QTest::qWaitFor([&] { return frameExtents(box).size() == 4 && isCentred(box); }, xPatience);
        transientFor = windowProperty(static_cast<xcb_window_t>(box->winId()), "WM_TRANSIENT_FOR");
        frame = xFrame(box);
        box->button(QMessageBox::Ok)->click();
    });

    app::MessageBoxPresenter().show(game, QStringLiteral("La cruz gana!!!"));

    QCOMPARE(transientFor, QList<quint32>{static_cast<quint32>(game.winId())});
    QVERIFY(framed);
    const QPoint offset = frame.center() - game.screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2 pixels off").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
