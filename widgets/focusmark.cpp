#include "focusmark.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace widgets {

FocusMark::FocusMark(const QRect &around, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(around);
    hide();
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The mark is shown only for a focus that the keyboard gave.
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Window);
    option.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace widgets
