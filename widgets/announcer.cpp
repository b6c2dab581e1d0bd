#include "widgets/announcer.h"

#include "widgets/screenreader.h"

#include <QWidget>

namespace widgets {

Announcer::Announcer(const ScreenReader &screenReader, QWidget *client)
    : QObject(client), m_screenReader(screenReader), m_client(client)
{ }

void Announcer::announce(const QString &text)
{
    // Showing a widget costs a move many times over, and only a screen reader hears it.
    if (!m_screenReader.isListening())
        return;
    tell(text);
}

} // namespace widgets
