#pragma once

#include <QLabel>

namespace widgets {

// A label whose caption is the value of what it stands for, such as a cell and its mark. A
// screen reader gets both in the label's name ("Fila 2, columna 3: X") and hears of every
// change of the caption; a caption set to a value is also given out as the name, to be spoken.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    // `blank` is what an empty caption reads as.
    ValueLabel(const QString &what, const QString &blank, QWidget *parent);

    // What a screen reader says for the label.
    QString spokenName() const;

    // Sets the caption as QLabel::setText does, and gives out the new name unless it is blank.
    void setText(const QString &text);

    // Empties the caption as setText does, telling a screen reader; QLabel::clear() tells nothing.
    void clear();

signals:
    void valueSet(const QString &spokenName);

private:
    QString m_what;
    QString m_blank;
};

} // namespace widgets
