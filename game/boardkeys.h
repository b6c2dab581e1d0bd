#pragma once

#include <QObject>

#include <array>

class QKeyEvent;
class QWidget;

namespace widgets {
class BoardCell;
}

namespace game {

// Plays a board of nine cells from the keyboard. The board is one tab stop, entered on the
// cell that last had the focus; the arrows move among its cells without wrapping. From
// anywhere in the window the digits 1 to 9 play the cells in reading order, 1 top left, and
// the keypad's digits by the keypad's own layout, 7 top left, as a click on the cell does.
class BoardKeys : public QObject
{
    Q_OBJECT

public:
    // `cells` in reading order.
    BoardKeys(const std::array<widgets::BoardCell *, 9> &cells, QWidget *window);

    // Makes the board the tab stop that follows `last`.
    void followTabStop(QWidget *last);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool playDigit(const QKeyEvent &key);
    void moveFocus(int cell);

    QWidget *m_window;
    std::array<widgets::BoardCell *, 9> m_cells;
    int m_current = 0;
};

} // namespace game
