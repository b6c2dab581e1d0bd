#include "game/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace {

// Qt's bridge to the desktop's screen readers sends a label's name, not its value, so the
// name carries both. Qt tells of a new name whenever the caption is set.
class ValueLabelAccessible : public QAccessibleWidget
{
public:
    explicit ValueLabelAccessible(QWidget *label, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(label, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const ValueLabel *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

// A cell is pressed like a button: by a screen reader's action too.
class CellAccessible : public ValueLabelAccessible
{
public:
    explicit CellAccessible(QWidget *cell)
        : ValueLabelAccessible(cell, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + ValueLabelAccessible::actionNames();
    }

    // The press returns before the move is made: the move may open a message box and wait.
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return ValueLabelAccessible::doAction(action);
        auto *cell = static_cast<ClickableLabel *>(widget());
        QMetaObject::invokeMethod(cell, &ClickableLabel::click, Qt::QueuedConnection);
    }
};

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        return new CellAccessible(widget);
    if (className == QLatin1String(ValueLabel::staticMetaObject.className()))
        return new ValueLabelAccessible(widget);
    if (className == QLatin1String(DrawnLine::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

void installAccessibleControls()
{
    static const bool installed = (QAccessible::installFactory(controlAccessible), true);
    Q_UNUSED(installed);
}

} // namespace

ValueLabel::ValueLabel(const QString &what, const QString &blank, QWidget *parent)
    : QLabel(parent)
    , m_what(what)
    , m_blank(blank)
{
    installAccessibleControls();
}

QString ValueLabel::spokenName() const
{
    return QStringLiteral("%1: %2").arg(m_what, text().isEmpty() ? m_blank : text());
}

void ValueLabel::setText(const QString &text)
{
    QLabel::setText(text);
    if (!text.isEmpty())
        emit valueSet(spokenName());
}

void ValueLabel::clear()
{
    QLabel::setText(QString());
}

void ClickableLabel::click()
{
    emit clicked();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
        return QLabel::keyPressEvent(event);
    if (!event->isAutoRepeat())
        click();
}

// With the focus the cell shows the style's focus mark; without it the cell is drawn as a label.
void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Only the keyboard gives a cell the focus, so the mark is always due.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Window);
    option.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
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
    installAccessibleControls();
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
