#include "widgets/drawnline.h"

#include <QPainter>

#include <algorithm>

namespace widgets {

DrawnLine::DrawnLine(QPoint from, QPoint to, QColor color, int width, QWidget *parent)
    : QWidget(parent), m_from(from), m_to(to), m_color(color), m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint bottomRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    // At a fractional scale the widget's edges fall between device pixels, and the clip that
    // Qt rounds them to can leave out the one row or column that a line as wide as its widget
    // fills. A margin of the line's width on every side keeps it in; the margin draws nothing
    // and takes no input.
    const QRect bounds = QRect(topLeft, bottomRight).adjusted(-width, -width, 2 * width, 2 * width);
    setGeometry(bounds);
    m_from -= bounds.topLeft();
    m_to -= bounds.topLeft();
}

void DrawnLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Qt centres a wide pen on the line; its width lies below a horizontal line, right of any other.
    const int shift = m_width / 2;
    painter.translate(m_from.y() == m_to.y() ? QPoint(0, shift) : QPoint(shift, 0));
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(m_from, m_to);
}

} // namespace widgets
