/*
 * Paints a caption and reports its changes. setText and clear both go through showCaption, which
 * stores the text, asks for a repaint and sends NameChanged; setText alone may then emit valueSet.
 */
#include "widgets/valuelabel.h"

#include <QAccessible>
#include <QStylePainter>

namespace widgets {

ValueLabel::ValueLabel(const QString &what, const QString &blank, QWidget *parent)
    : QWidget(parent), m_what(what), m_blank(blank)
{ }

QString ValueLabel::spokenName() const
{
    // Both texts go in with one arg call, so a "%2" inside m_what is not taken for a placeholder.
    return QStringLiteral("%1: %2").arg(m_what, m_text.isEmpty() ? m_blank : m_text);
}

QString ValueLabel::text() const
{
    return m_text;
}

void ValueLabel::setText(const QString &text)
{
    // Stored first, because spokenName reads m_text.
    showCaption(text);
    if (!text.isEmpty())
        emit valueSet(spokenName());
}

void ValueLabel::clear()
{
    showCaption(QString());
}

void ValueLabel::showCaption(const QString &text)
{
    m_text = text;
    update();
    // A screen reader reading the label, or moving over it, takes the new name.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

Qt::Alignment ValueLabel::alignment() const
{
    return m_alignment;
}

void ValueLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ValueLabel::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    // In a right-to-left layout, left and right alignment swap unless AlignAbsolute is set.
    const Qt::Alignment flags = QStyle::visualAlignment(layoutDirection(), m_alignment);
    painter.drawItemText(contentsRect(), int(flags), palette(), isEnabled(), m_text, foregroundRole());
}

} // namespace widgets
