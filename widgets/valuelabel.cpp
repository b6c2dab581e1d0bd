#include "widgets/valuelabel.h"

#include "widgets/accessiblecontrols.h"

namespace widgets {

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

} // namespace widgets
