#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

class ScreenReader;

// What a window tells a screen reader of its own accord, such as the computer's move, which a
// screen reader speaks wherever the focus is. On the Linux desktop it is a notification that
// appears with the text; on Windows the window itself tells UI Automation of the text, and the
// announcer, never shown, stays out of the tree a screen reader walks. It draws nothing, takes
// no input, and stays hidden until its first text.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    Announcer(const ScreenReader &screenReader, QWidget *parent);

    void announce(const QString &text);

    QString text() const;

private:
    // Tells the desktop's screen reader of the new text, as its bridge hears of it.
    void tell();

    const ScreenReader &m_screenReader;
    QString m_text;
};

} // namespace widgets
