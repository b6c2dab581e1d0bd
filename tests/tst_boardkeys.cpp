// The board played from the keyboard in both game windows: its tab stop, the arrows, Space
// and Enter on the focused cell, the digits and the keypad, and the focus mark on the cell's square.
#include "drawngrid.h"
#include "pixels.h"
#include "twoplayerrig.h"
#include "versusrig.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// The board with only `mark` in cell `index`.
rules::Board markedOnly(int index, rules::Mark mark)
{
    rules::Board expected{};
    expected[index] = mark;
    return expected;
}

// The index of the focused cell, or -1.
int focusedCell(const QWidget *window)
{
    // hasFocus() is true only in the active window, so the tests wait for activation before they
    // rely on this.
    for (int i = 0; i < 9; ++i)
        if (cell(*window, i)->hasFocus())
            return i;
    // Also the result while another control has the focus, which is what tabToTheBoard loops on.
    return -1;
}

// Tabs from "Jugar de nuevo" round to the board: the stop after the window's last control.
void tabToTheBoard(QWidget *window)
{
    restartButton(*window)->setFocus();
    // The limit of eight Tabs ends the loop if the board cannot be reached, and the caller's check
    // of the focused cell then fails instead of the test hanging. The focus widget is asked for
    // anew each time because every Tab moves it.
    for (int i = 0; i < 8 && focusedCell(window) < 0; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// The computer game window with the user to open each game and no reply pending.
versus::frmVSMaquina &userOpens(VersusRig &rig)
{
    rig.userOpens();
    return rig.window;
}

} // namespace

class BoardKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowsMoveAmongTheCellsWithoutWrapping_data();
    void arrowsMoveAmongTheCellsWithoutWrapping();
    void tabComesBackToTheCellThatHadTheFocus_data();
    void tabComesBackToTheCellThatHadTheFocus();
    void digitsPlayInReadingOrderAndTheKeypadByItsLayout_data();
    void digitsPlayInReadingOrderAndTheKeypadByItsLayout();
    void digitsPlayFromAnyControlOfTheComputerWindow();
    void aHeldDigitPlaysOnce();
    void spaceAndEnterOnTheFocusedCellPlayAsAClick();
    void enterOnAFocusedCellOfADecidedGameReminds();
    void focusMarkIsOnTheFocusedCellsSquareAndNowhereElse();
};

void BoardKeysTest::arrowsMoveAmongTheCellsWithoutWrapping_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    QTest::newRow("right twice") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("right at the right edge stays") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("left at the left edge stays") << QList<int>{Qt::Key_Left} << 0;
    QTest::newRow("left at the middle row's left edge stays") << QList<int>{Qt::Key_Down, Qt::Key_Left} << 3;
    QTest::newRow("left at the bottom row's left edge stays")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Left} << 6;
    QTest::newRow("right at the middle row's right edge stays")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 5;
    QTest::newRow("up at the top stays") << QList<int>{Qt::Key_Up} << 0;
    QTest::newRow("down to the bottom row and beyond") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 6;
    QTest::newRow("round to the middle") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 4;
    QTest::newRow("bottom right, then left along the row")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 7;
}

void BoardKeysTest::arrowsMoveAmongTheCellsWithoutWrapping()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    TwoPlayerRig rig;
    game::frmUnoVsUno &window = rig.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    tabToTheBoard(&window);
    QCOMPARE(focusedCell(&window), 0);
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(focusedCell(&window), cell);
    QCOMPARE(board(window), rules::Board{});
}

void BoardKeysTest::tabComesBackToTheCellThatHadTheFocus_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("Backtab straight back") << false;
    QTest::newRow("Tab round the window") << true;
}

void BoardKeysTest::tabComesBackToTheCellThatHadTheFocus()
{
    QFETCH(bool, forward);
    VersusRig rig;
    versus::frmVSMaquina &window = userOpens(rig);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    tabToTheBoard(&window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // The board is one stop: Tab leaves it for the window's first control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdReiniciar"));
    if (forward)
        tabToTheBoard(&window);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(focusedCell(&window), 4);
}

void BoardKeysTest::digitsPlayInReadingOrderAndTheKeypadByItsLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("cell");
    const int readingOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const int digit : readingOrder)
        QTest::addRow("%d", digit) << int(Qt::Key_0) + digit << false << digit - 1;
    // The keypad's top row is 7 8 9.
    const int keypadCells[] = {6, 7, 8, 3, 4, 5, 0, 1, 2};
    // Keypad 7 gives cell 0 and keypad 1 gives cell 6, where the plain digits give 6 and 0. The
    // middle row, 4 to 6, is the same on both.
    for (const int digit : readingOrder)
        QTest::addRow("keypad %d", digit) << int(Qt::Key_0) + digit << true << keypadCells[digit - 1];
}

void BoardKeysTest::digitsPlayInReadingOrderAndTheKeypadByItsLayout()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, cell);
    TwoPlayerRig rig;
    game::frmUnoVsUno &window = rig.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(board(window), markedOnly(cell, rules::Mark::Cross));
    // A digit with Ctrl, Alt or Meta is no move: on Windows Alt and the keypad's digits type a
    // character by its code.
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key == Qt::Key_5 ? Qt::Key_6 : Qt::Key_5), modifier);
        QCOMPARE(board(window), markedOnly(cell, rules::Mark::Cross));
    }
}

void BoardKeysTest::digitsPlayFromAnyControlOfTheComputerWindow()
{
    VersusRig rig;
    versus::frmVSMaquina &window = userOpens(rig);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTimer *timer = replyTimer(window);
    // Four circles that make no line, each typed on another control.
    const std::pair<const char *, int> moves[] = {{"Option3", 1}, {"Check1", 2}, {"Command1", 6}, {"cmdReiniciar", 7}};
    for (const auto &[name, digit] : moves) {
        auto *control = window.findChild<QWidget *>(QLatin1String(name));
        control->setFocus();
        QTest::keyClick(control, Qt::Key(Qt::Key_0 + digit));
        QCOMPARE(cell(window, digit - 1)->text(), QStringLiteral("O"));
        QVERIFY(timer->isActive());
        timer->stop();
    }
    QVERIFY(rig.messages.shown.isEmpty());
}

// The desktop repeats a held key; the repeats are no moves, so holding the winning digit
// a moment too long does not follow the win with the reminder.
void BoardKeysTest::aHeldDigitPlaysOnce()
{
    TwoPlayerRig rig;
    game::frmUnoVsUno &window = rig.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_4, Qt::Key_2, Qt::Key_5})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_3);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), true);
        QApplication::sendEvent(QApplication::focusWidget(), &held);
    }
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_3);
    QCOMPARE(rig.messages.shown, QStringList({"La cruz gana!!!"}));
}

void BoardKeysTest::spaceAndEnterOnTheFocusedCellPlayAsAClick()
{
    VersusRig rig;
    versus::frmVSMaquina &window = userOpens(rig);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTimer *timer = replyTimer(window);
    tabToTheBoard(&window);
    const QList<QList<int>> moves = {
            {Qt::Key_Return},
            {Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
            {Qt::Key_Down, Qt::Key_Enter}, // the keypad's Enter
    };
    for (const QList<int> &keys : moves) {
        timer->stop();
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QVERIFY(timer->isActive());
    }
    QCOMPARE(rows(board(window)), QStringLiteral("O.O|..O|..."));
    // The computer answers the last one at the reply timer's tick, as after a click.
    QCOMPARE(timer->interval(), 500);
    QVERIFY(fireTick(window));
    QCOMPARE(std::ranges::count(board(window), rules::Mark::Cross), 1);
    QVERIFY(rig.messages.shown.isEmpty());
}

void BoardKeysTest::enterOnAFocusedCellOfADecidedGameReminds()
{
    TwoPlayerRig rig;
    game::frmUnoVsUno &window = rig.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_4, Qt::Key_2, Qt::Key_5, Qt::Key_3})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(rig.messages.shown, QStringList({"La cruz gana!!!"}));
    QCOMPARE(crossScore(window)->text(), QStringLiteral("1"));
    tabToTheBoard(&window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(rig.messages.shown.last(), QStringLiteral("Presione reiniciar para jugar una nueva partida"));
    QCOMPARE(cell(window, 6)->text(), QString());
}

// On an empty board every square is bare but the focused cell's, which holds the mark,
// centred on it and clear of the grid.
void BoardKeysTest::focusMarkIsOnTheFocusedCellsSquareAndNowhereElse()
{
    TwoPlayerRig rig;
    game::frmUnoVsUno &window = rig.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *client = window.centralWidget();
    const std::array<QRect, 9> squares = drawnSquares(client);
    QVERIFY2(!squares[0].isEmpty(), "the grid is drawn");
    const QRgb background = client->palette().color(QPalette::Window).rgb();
    const auto marksOn = [&](const QImage &image) { return markedSquares(image, squares, background); };
    QCOMPARE(marksOn(rendered(client)), QList<int>{});

    tabToTheBoard(&window);
    // Right along the top row, down, left along the middle one, down, right along the bottom one.
    const int keys[] = {0,
                        Qt::Key_Right,
                        Qt::Key_Right,
                        Qt::Key_Down,
                        Qt::Key_Left,
                        Qt::Key_Left,
                        Qt::Key_Down,
                        Qt::Key_Right,
                        Qt::Key_Right};
    for (const int key : keys) {
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        const int focused = focusedCell(&window);
        const QImage image = rendered(client);
        QCOMPARE(marksOn(image), QList<int>{focused});
        const QRect mark = drawnIn(image, squares[focused].adjusted(1, 1, -1, -1), background);
        const QPoint offset = mark.center() - squares[focused].center();
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("the mark on cell %1 is %2, %3 pixels off the square's centre")
                                    .arg(focused)
                                    .arg(offset.x())
                                    .arg(offset.y())));
        QVERIFY(mark.width() > squares[focused].width() / 2 && mark.height() > squares[focused].height() / 2);
        // A strip of the window's face keeps it off the grid's lines.
        QVERIFY2(squares[focused].adjusted(2, 2, -2, -2).contains(mark),
                 qPrintable(QStringLiteral("the mark on cell %1 touches the grid").arg(focused)));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(marksOn(rendered(client)), QList<int>{});
}

// Windows and focus need a full application object, which this macro creates.
QTEST_MAIN(BoardKeysTest)
#include "tst_boardkeys.moc"
