#include "widgets/announcer.h"

#include "accessiblecontrols.h"

#include <QAccessible>

namespace widgets {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleControls();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    // Showing a widget costs a move many times over, and only a screen reader hears it.
    if (!QAccessible::isActive())
        return;
    m_text = text;
    hide();
    show();
}

QString Announcer::text() const
{
    return m_text;
}

} // namespace widgets
