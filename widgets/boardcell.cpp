/*
 * Turns mouse and key input into one clicked() signal. Presses on the label reach its own
 * handlers, those beside it an event filter on the parent, and press() and release() judge both in
 * the parent's coordinates. m_pressed carries a press to its release. Until setSquare() has run,
 * only the label itself takes presses and no focus mark shows.
 */
#include "widgets/boardcell.h"

#include "focusmark.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace widgets {

void BoardCell::click()
{
    emit clicked();
}

void BoardCell::setSquare(const QRect &square)
{
    m_square = square;
    m_mark = new FocusMark(square, parentWidget());
    // Presses beside the label reach the parent.
    parentWidget()->installEventFilter(this);
}

bool BoardCell::isInside(QPoint inParent) const
{
    return m_square.contains(inParent) || geometry().contains(inParent);
}

void BoardCell::press(const QMouseEvent &event, QPoint inParent)
{
    if (event.button() == Qt::LeftButton)
        m_pressed = isInside(inParent);
}

void BoardCell::release(const QMouseEvent &event, QPoint inParent)
{
    if (event.button() != Qt::LeftButton)
        return;
    // Cleared before click(), so a slot that runs its own event loop, as a message box does, finds
    // no press left over.
    const bool pressed = std::exchange(m_pressed, false);
    if (pressed && isInside(inParent))
        click();
}

bool BoardCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parentWidget())
        return ValueLabel::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        press(mouse, mouse.position().toPoint());
        // A left press outside this cell has just cleared m_pressed, so it goes on to the parent's
        // other filters and the parent.
        return m_pressed;
    }
    if (type == QEvent::MouseButtonRelease && m_pressed) {
        const auto &mouse = static_cast<const QMouseEvent &>(*event);
        release(mouse, mouse.position().toPoint());
        return true;
    }
    return false;
}

// A double click reaches here as a second press.
void BoardCell::mousePressEvent(QMouseEvent *event)
{
    press(*event, mapToParent(event->position().toPoint()));
    // An ignored press would travel on to the parent, where the filter would handle it again.
    event->accept();
}

void BoardCell::mouseReleaseEvent(QMouseEvent *event)
{
    release(*event, mapToParent(event->position().toPoint()));
    event->accept();
}

void BoardCell::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return ValueLabel::keyPressEvent(event);
    // A held key plays once; its repeats are swallowed.
    if (!event->isAutoRepeat())
        click();
}

// Only the keyboard gives a cell the focus, so the mark is always due with it.
void BoardCell::focusInEvent(QFocusEvent *event)
{
    if (m_mark)
        m_mark->show();
    ValueLabel::focusInEvent(event);
}

void BoardCell::focusOutEvent(QFocusEvent *event)
{
    if (m_mark)
        m_mark->hide();
    ValueLabel::focusOutEvent(event);
}

} // namespace widgets
