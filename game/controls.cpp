#include "game/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

class ValueLabelAccessible : public QAccessibleWidget
{
public:
    explicit ValueLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *valueLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ValueLabel::staticMetaObject.className()) && object->isWidgetType())
        return new ValueLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ValueLabel::ValueLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(valueLabelAccessible), true);
    Q_UNUSED(installed);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

CaptionButton::CaptionButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, option.palette,
                         isEnabled(), caption, QPalette::ButtonText);
}

DrawnLine::DrawnLine(QWidget *parent, QPoint from, QPoint to, QColor color, int width)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
    , m_color(color)
    , m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint bottomRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    const QRect bounds = QRect(topLeft, bottomRight).adjusted(0, 0, width, width);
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

void fitToCaption(QLabel *label)
{
    QRect bounds = label->geometry();
    const QSize fitted = label->sizeHint();
    if (label->alignment() & Qt::AlignRight)
        bounds.setLeft(bounds.right() + 1 - fitted.width());
    else
        bounds.setWidth(fitted.width());
    bounds.setHeight(fitted.height());
    label->setGeometry(bounds);
}
