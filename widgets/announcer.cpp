#include "widgets/announcer.h"

#include "widgets/screenreader.h"

namespace widgets {

Announcer::Announcer(const ScreenReader &screenReader, QWidget *parent) : QWidget(parent), m_screenReader(screenReader)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    // Showing a widget costs a move many times over, and only a screen reader hears it.
    if (!m_screenReader.isListening())
        return;
    m_text = text;
    tell();
}

QString Announcer::text() const
{
    return m_text;
}

} // namespace widgets
