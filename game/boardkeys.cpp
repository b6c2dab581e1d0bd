#include "game/boardkeys.h"

#include "widgets/boardcell.h"

#include <QKeyEvent>

#include <algorithm>

namespace game {

namespace {

// The keypad's top row is 7 8 9 and its bottom row 1 2 3.
int keypadCell(int digit)
{
    const int row = 2 - (digit - 1) / 3;
    const int column = (digit - 1) % 3;
    return 3 * row + column;
}

// The cell an arrow key leads to from `cell`, or -1 at the board's edge or for another key.
int neighbour(int cell, int key)
{
    int row = cell / 3, column = cell % 3;
    switch (key) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        return -1;
    }
    if (row < 0 || row > 2 || column < 0 || column > 2)
        return -1;
    return 3 * row + column;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

BoardKeys::BoardKeys(const std::array<widgets::BoardCell *, 9> &cells, QWidget *window)
    : QObject(window), m_window(window), m_cells(cells)
{
    // Only the cell the board is entered on is a tab stop; a click never moves the focus.
    for (widgets::BoardCell *cell : m_cells) {
        cell->setFocusPolicy(Qt::NoFocus);
        cell->installEventFilter(this);
    }
    m_cells[m_current]->setFocusPolicy(Qt::TabFocus);
    // Keys that no control of the window takes reach the window itself.
    window->installEventFilter(this);
}

void BoardKeys::followTabStop(QWidget *last)
{
    // Qt orders only controls that take the focus.
    std::array<Qt::FocusPolicy, 9> policies;
    std::ranges::transform(m_cells, policies.begin(), [](QWidget *cell) { return cell->focusPolicy(); });
    for (widgets::BoardCell *cell : m_cells)
        cell->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(last, m_cells[0]);
    for (std::size_t i = 1; i < m_cells.size(); ++i)
        QWidget::setTabOrder(m_cells[i - 1], m_cells[i]);
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setFocusPolicy(policies[i]);
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_window)
        return playDigit(*key);
    if (!isArrow(key->key()))
        return false;
    const auto cell = std::ranges::find(m_cells, watched);
    const int next = neighbour(int(cell - m_cells.begin()), key->key());
    if (next >= 0)
        moveFocus(next);
    return true;
}

bool BoardKeys::playDigit(const QKeyEvent &key)
{
    const int digit = key.key() - Qt::Key_0;
    if (digit < 1 || digit > 9 || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (!key.isAutoRepeat()) {
        const bool keypad = key.modifiers() & Qt::KeypadModifier;
        m_cells[keypad ? keypadCell(digit) : digit - 1]->click();
    }
    return true;
}

void BoardKeys::moveFocus(int cell)
{
    widgets::BoardCell *from = m_cells[m_current];
    m_cells[cell]->setFocusPolicy(Qt::TabFocus);
    m_cells[cell]->setFocus(Qt::OtherFocusReason);
    from->setFocusPolicy(Qt::NoFocus);
    m_current = cell;
}

} // namespace game
