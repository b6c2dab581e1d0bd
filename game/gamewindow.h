#pragma once

#include "game/messages.h"
#include "game/navigator.h"
#include "game/rules/board.h"

#include <QMainWindow>

#include <array>
#include <vector>

class QAction;
class QIcon;
class QLabel;
class QMenu;
class QPushButton;

namespace widgets {
class BoardCell;
class DrawnLine;
struct LayoutRow;
class ScreenReader;
class ValueLabel;
} // namespace widgets

namespace game {

class BoardKeys;

// What differs between the two game windows' layouts; everything else they share.
struct GameWindowLayout
{
    QSize client; // twips
    int firstCellWidth; // twips
    const char *switchCaption;
    QRect switchButton; // twips
    void (Navigator::*switchTo)(); // the other game window
    QRect webAddress; // twips
};

// A game window's board, scoreboard, buttons and menus, and the win announcement
// that both game windows share. A click on a cell, "Jugar de nuevo" from the button or the
// menu, and the button to the other game are wired here; the windows keep the game's rules.
class GameWindow : public QMainWindow
{
    Q_OBJECT

public:
    // What a screen reader would hear is told only while `screenReader` listens.
    GameWindow(Navigator &navigator, Messages &messages, const widgets::ScreenReader &screenReader,
               const GameWindowLayout &layout, const QIcon &icon);

protected:
    // A click on cell `index`, by the mouse, the keyboard or a screen reader.
    virtual void cellClicked(int index) = 0;
    // The rest of a restart, once gameOver is cleared and the cells are empty: what the
    // window's own game resets beside them.
    virtual void restartOwnState() = 0;

    // The cells' captions as a board.
    rules::Board captions() const;

    // Sets gameOver, shows the winner's message and, once it is closed, adds the point.
    void announceWin(rules::Mark winner);

    void AddPointO();
    void AddPointX();

    Navigator &m_navigator;
    Messages &m_messages;
    bool gameOver = false;

    // The controls, the menus and the operations above keep the names the game has always given
    // them, odd as some read, and tests and screen readers find the controls by them: lbl are the
    // cells, Label1 the web address, Label2 and Label3 the headings "X" and "O", Command1 the
    // button to the other game window, fef the menu "Archivo" and fwefw the menu "Ayuda".
    std::array<widgets::BoardCell *, 9> lbl{};
    widgets::ValueLabel *lblX;
    widgets::ValueLabel *lblO;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    std::array<widgets::DrawnLine *, 6> lines{};
    QPushButton *cmdReiniciar;
    QPushButton *Command1;
    BoardKeys *boardKeys;

    QMenu *fef;
    QAction *mnuAgain;
    QAction *mnuEnd;
    QMenu *fwefw;
    QAction *mnuAbout;

private:
    // Made in the order of their places in the tab chain and on top of one another.
    void addControls(QWidget *client);
    std::vector<widgets::LayoutRow> controlRows(const GameWindowLayout &layout) const;
    void announceNewValues(const widgets::ScreenReader &screenReader, QWidget *client);
    void drawLines(QWidget *client);
    void addMenus();
    void connectHandlers(void (Navigator::*switchTo)());
    // A new game on the same scores, from "Jugar de nuevo" on the button or in the menu.
    void restart();
    // A menu of the menu bar and an item of a menu, each named `name`.
    QMenu *menu(const QString &title, const char *name);
    static QAction *item(QMenu *menu, const QString &text, const char *name);
};

} // namespace game
