/*
 * Builds a board game's window and runs its common part: marks, scores, restart and the
 * announcement of a win. Tables in twips give the positions; the constructor creates the controls,
 * places them from rows, then connects keyboard, speech and menus. A derived window passes its
 * differences in a GameWindowLayout, handles cellClicked and restartOwnState, and calls captions
 * and announceWin. The marks live in the cells' captions and the end of a game in gameOver, which
 * announceWin sets and restart clears.
 */
#include "game/gamewindow.h"

#include "game/boardkeys.h"
#include "game/rules/results.h"
#include "widgets/announcer.h"
#include "widgets/boardcell.h"
#include "widgets/drawnline.h"
#include "widgets/layout.h"
#include "widgets/twips.h"
#include "widgets/valuelabel.h"
#include "widgets/wrappingbutton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <vector>

namespace game {

namespace {

// Cell i lies in row i / 3 and column i % 3; the width of lbl(0) is the window's own.
const QRect cellTwips[9] = {
        // {Left, Top, Width, Height}
        {2160, 1080, 0, 375},   {2760, 1080, 375, 495}, {3360, 1080, 375, 495},
        {2160, 1560, 375, 495}, {2760, 1560, 375, 495}, {3360, 1560, 375, 495},
        {2160, 2160, 375, 495}, {2760, 2160, 375, 495}, {3360, 2160, 375, 375},
};

// Both ends are in twips within the client widget. The order of the ends is free: Line3 runs from
// right to left.
struct LineEnds
{
    int x1, y1, x2, y2;
};
// Line1 .. Line4 draw the grid, Line5 and Line6 divide the scoreboard.
const LineEnds lineEnds[6] = {
        {2640, 1080, 2640, 2640}, {3240, 1080, 3240, 2640}, {3720, 1560, 2160, 1560},
        {2160, 2160, 3720, 2160}, {480, 360, 480, 1560},    {0, 840, 840, 840},
};

// Cell i's square on screen: bounded by the grid lines Line1 to Line4 and, at the board's
// outside, by where they end.
QRect cellSquare(int i)
{
    const LineEnds &leftLine = lineEnds[0], &rightLine = lineEnds[1];
    const LineEnds &upperLine = lineEnds[2], &lowerLine = lineEnds[3];
    // Line4 gives the outer columns because its x1 is the left end; Line3's is the right one. This
    // yields 2160, 2640, 3240, 3720 across and 1080, 1560, 2160, 2640 down, so cell 5 spans 3240
    // to 3720 by 1560 to 2160.
    const int columns[] = {lowerLine.x1, leftLine.x1, rightLine.x1, lowerLine.x2};
    const int rows[] = {leftLine.y1, upperLine.y1, lowerLine.y1, leftLine.y2};
    const int column = i % 3, row = i / 3;
    // A QRect made from two points includes both corners; without the step back by one pixel,
    // neighbouring squares would overlap.
    return QRect(widgets::twipsPoint(columns[column], rows[row]),
                 widgets::twipsPoint(columns[column + 1], rows[row + 1]) - QPoint(1, 1));
}

QFont tahoma()
{
    return widgets::layoutFont(QStringLiteral("Tahoma"), 15.75);
}

const char *const cellNames[9] = {"lbl(0)", "lbl(1)", "lbl(2)", "lbl(3)", "lbl(4)",
                                  "lbl(5)", "lbl(6)", "lbl(7)", "lbl(8)"};

} // namespace

// The order matters: addControls fills the pointers that controlRows, BoardKeys and the
// connections use. The overrides cellClicked and restartOwnState are reached only through signals,
// once the derived window exists.
GameWindow::GameWindow(Navigator &navigator, Messages &messages, const widgets::ScreenReader &screenReader,
                       const GameWindowLayout &layout, const QIcon &icon)
    : m_navigator(navigator), m_messages(messages)
{
    auto *client = new QWidget(this);
    // A screen reader names the group that holds the board as it enters it.
    client->setAccessibleName(QStringLiteral("Tablero"));
    setCentralWidget(client);
    addControls(client);
    const widgets::WindowRow window = {"Bolmira!!!",
                                       icon,
                                       Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                               | Qt::WindowCloseButtonHint | widgets::fixedFrame,
                                       layout.client,
                                       widgets::windowFont(),
                                       widgets::buttonColors};
    widgets::place(this, window, controlRows(layout));
    for (int i = 0; i < 9; ++i)
        lbl[i]->setSquare(cellSquare(i));
    // Enter presses the button that has the focus, as Space does.
    cmdReiniciar->setAutoDefault(true);
    Command1->setAutoDefault(true);
    // The tab chain is cmdReiniciar, Command1, then the board, which followTabStop appends behind
    // Command1.
    setTabOrder(cmdReiniciar, Command1);
    // Needs all nine cells, since it installs its event filter on each; the window is its parent
    // and deletes it.
    boardKeys = new BoardKeys(lbl, this);
    boardKeys->followTabStop(Command1);
    announceNewValues(screenReader, client);
    drawLines(client);
    addMenus();
    connectHandlers(layout.switchTo);
    // Digits that the focused button does not take go on to the window, so the board can be played
    // at once from the keyboard.
    cmdReiniciar->setFocus();
}

void GameWindow::addControls(QWidget *client)
{
    for (int i = 0; i < 9; ++i) {
        // Counted from 1 for the listener: cell 5 is "Fila 2, columna 3".
        const QString where = QStringLiteral("Fila %1, columna %2").arg(i / 3 + 1).arg(i % 3 + 1);
        lbl[i] = new widgets::BoardCell(where, QStringLiteral("vacía"), client);
    }
    Label2 = new QLabel(client);
    Label3 = new QLabel(client);
    // A blank score reads as none won.
    lblX = new widgets::ValueLabel(QStringLiteral("Puntos de la cruz"), QStringLiteral("0"), client);
    lblO = new widgets::ValueLabel(QStringLiteral("Puntos del círculo"), QStringLiteral("0"), client);
    Label1 = new QLabel(client);
    cmdReiniciar = new widgets::WrappingButton(QString(), client);
    Command1 = new widgets::WrappingButton(QString(), client);
}

std::vector<widgets::LayoutRow> GameWindow::controlRows(const GameWindowLayout &layout) const
{
    using widgets::buttonColors, widgets::topLeft, widgets::topCentre;
    std::vector<widgets::LayoutRow> rows;
    for (int i = 0; i < 9; ++i) {
        // A copy, so that the width put into cell 0 stays with this window and the shared table
        // keeps its 0.
        QRect twips = cellTwips[i];
        if (i == 0)
            twips.setWidth(layout.firstCellWidth);
        rows.push_back({lbl[i], cellNames[i], "", twips, tahoma(), buttonColors, topCentre});
    }
    const QFont iceAge = widgets::layoutFont(QStringLiteral("IceAgeD"), 12);
    rows.insert(rows.end(),
                {
                        // control, name, caption, {Left, Top, Width, Height}, font, colours, alignment
                        {Label2, "Label2", "X", {120, 360, 255, 375}, tahoma(), buttonColors, topLeft},
                        {Label3, "Label3", "O", {600, 360, 255, 375}, tahoma(), buttonColors, topLeft},
                        {lblX, "lblX", "", {120, 960, 255, 375}, widgets::windowFont(), buttonColors, topLeft},
                        {lblO, "lblO", "", {600, 960, 255, 375}, widgets::windowFont(), buttonColors, topLeft},
                        {Label1, "Label1", "www.quenvex.com", layout.webAddress, iceAge, buttonColors, topCentre},
                        {cmdReiniciar, "cmdReiniciar", "Jugar de nuevo", {3120, 360, 975, 495}},
                        {Command1, "Command1", layout.switchCaption, layout.switchButton},
                });
    return rows;
}

// Every new mark and score is spoken, whoever made it and wherever the focus is.
void GameWindow::announceNewValues(const widgets::ScreenReader &screenReader, QWidget *client)
{
    // One announcer serves the nine cells and both scores.
    auto *announcer = new widgets::Announcer(screenReader, client);
    for (widgets::ValueLabel *cell : lbl)
        connect(cell, &widgets::ValueLabel::valueSet, announcer, &widgets::Announcer::announce);
    for (widgets::ValueLabel *score : {lblX, lblO})
        connect(score, &widgets::ValueLabel::valueSet, announcer, &widgets::Announcer::announce);
}

// Drawn last, so the lines lie over the cells they border.
void GameWindow::drawLines(QWidget *client)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line i + 1 takes entry i, so `lines` must not be longer than the table.
        const LineEnds &e = lineEnds[i];
        lines[i] = new widgets::DrawnLine(widgets::twipsPoint(e.x1, e.y1), widgets::twipsPoint(e.x2, e.y2),
                                          widgets::systemColor::windowText, 1, client);
        lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
    }
}

void GameWindow::addMenus()
{
    fef = menu(QStringLiteral("&Archivo"), "fef");
    mnuAgain = item(fef, QStringLiteral("&Jugar de nuevo"), "mnuAgain");
    mnuEnd = item(fef, QStringLiteral("Salir"), "mnuEnd");
    mnuEnd->setShortcut(Qt::Key_F4);
    fwefw = menu(QStringLiteral("Ayuda"), "fwefw");
    mnuAbout = item(fwefw, QStringLiteral("Acerca..."), "mnuAbout");
    mnuAbout->setShortcut(Qt::Key_F1);
}

// `switchTo` is a pointer to a Navigator method, chosen by the layout, and the lambda keeps its
// own copy. The navigator is held by reference and has to outlive the window.
void GameWindow::connectHandlers(void (Navigator::*switchTo)())
{
    // `i` is captured by value, as the loop variable is gone by the time a cell is clicked. Moves
    // typed on the keyboard come this way too, through the cell's click().
    for (int i = 0; i < 9; ++i)
        connect(lbl[i], &widgets::BoardCell::clicked, this, [this, i] { cellClicked(i); });
    connect(cmdReiniciar, &QPushButton::clicked, this, [this] { restart(); });
    connect(mnuAgain, &QAction::triggered, this, [this] { restart(); });
    connect(Command1, &QPushButton::clicked, this, [this, switchTo] { (m_navigator.*switchTo)(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { m_navigator.showAbout(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { m_navigator.endProgram(); });
}

QMenu *GameWindow::menu(const QString &title, const char *name)
{
    QMenu *added = menuBar()->addMenu(title);
    added->setObjectName(QLatin1String(name));
    return added;
}

QAction *GameWindow::item(QMenu *menu, const QString &text, const char *name)
{
    QAction *added = menu->addAction(text);
    added->setObjectName(QLatin1String(name));
    return added;
}

// Starts a new game but leaves the scores standing. The derived window's own state is reset last,
// when the captions are already blank.
void GameWindow::restart()
{
    gameOver = false;
    for (widgets::BoardCell *cell : lbl)
        cell->clear();
    restartOwnState();
}

// Reads the marks back from the cells into a new board; later moves do not change a board already
// returned.
rules::Board GameWindow::captions() const
{
    rules::Board board{};
    for (int i = 0; i < 9; ++i)
        board[i] = rules::markFromText(lbl[i]->text());
    return board;
}

// `winner` must be a real mark: whatever is not a cross scores for the circle. gameOver is set
// before the message is shown, so a click handled while it is open already finds the game ended;
// the point is added once show returns.
void GameWindow::announceWin(rules::Mark winner)
{
    gameOver = true;
    m_messages.show(*this, winMessage(winner));
    if (winner == rules::Mark::Cross)
        AddPointX();
    else
        AddPointO();
}

// The caption is the score's only store: the new value is worked out from the text shown, and
// setting it is also what gets it spoken.
void GameWindow::AddPointO()
{
    lblO->setText(rules::addPoint(lblO->text()));
}

void GameWindow::AddPointX()
{
    lblX->setText(rules::addPoint(lblX->text()));
}

} // namespace game
