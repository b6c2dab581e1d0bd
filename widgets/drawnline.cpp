#include "widgets/drawnline.h"

#include "widgets/layoutcolors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace widgets {

DrawnLine::DrawnLine(QPoint from, QPoint to, quint32 color, int width, QWidget *parent)
    : QWidget(parent), m_from(from), m_to(to), m_color(color), m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPoint upperLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint lowerRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    // At a fractional scale the widget's edges fall between device pixels, and the clip that
    // Qt rounds them to can leave out the one row or column that a line as wide as its widget
    // fills. A margin of the line's width on every side keeps it in; the margin draws nothing
    // and takes no input.
    const QRect bounds = QRect(upperLeft, lowerRight).adjusted(-width, -width, 2 * width, 2 * width);
    setGeometry(bounds);
    m_from -= bounds.topLeft();
    m_to -= bounds.topLeft();
}

void DrawnLine::paintEvent(QPaintEvent *)
{
    // At a fractional scale a line one pixel wide covers one device pixel or two, by where it
    // falls. It is laid on whole device pixels, from the one its edge is nearest to and as many
    // as its width at the scale rounds to, so that every line of a window is as wide as the
    // others. The line lies below a horizontal pair of points, right of a vertical one.
    const qreal ratio = devicePixelRatioF();
    const bool horizontal = m_from.y() == m_to.y();
    const QPoint offset = mapTo(window(), QPoint());
    const int shift = horizontal ? offset.y() : offset.x();
    const int first = int(std::lround(((horizontal ? m_from.y() : m_from.x()) + shift) * ratio));
    const int width = std::max(1, int(std::lround(m_width * ratio)));
    // A quarter of a device pixel in from each edge, so that the rounding of the painter's
    // rectangle to device pixels, whichever way it rounds, fills exactly these.
    const qreal near = (first + 0.25) / ratio - shift;
    const qreal far = (first + width - 0.25) / ratio - shift;
    const qreal start = horizontal ? std::min(m_from.x(), m_to.x()) : std::min(m_from.y(), m_to.y());
    const qreal end = horizontal ? std::max(m_from.x(), m_to.x()) : std::max(m_from.y(), m_to.y());
    const QRectF line = horizontal ? QRectF(QPointF(start, near), QPointF(end, far))
                                   : QRectF(QPointF(near, start), QPointF(far, end));
    QPainter painter(this);
    painter.fillRect(line, layoutColor(m_color));
}

} // namespace widgets
