/*
 * Paints in two steps: the style draws the button without its caption, then the caption is drawn
 * wrapped over it.
 */
#include "widgets/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace widgets {

WrappingButton::WrappingButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) { }

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Otherwise the style would draw the caption too, on one line beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                         isEnabled(), caption, QPalette::ButtonText);
}

} // namespace widgets
