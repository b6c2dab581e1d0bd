#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

class ScreenReader;

// What a window tells a screen reader of its own accord, such as the computer's move: a
// notification that appears with the text, which a screen reader speaks wherever the focus
// is. It draws nothing, takes no input, and stays hidden until its first text.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    Announcer(const ScreenReader &screenReader, QWidget *parent);

    void announce(const QString &text);

    QString text() const;

private:
    const ScreenReader &m_screenReader;
    QString m_text;
};

} // namespace widgets
