#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

// A label whose caption is the value of what it stands for, such as a cell and its mark. A
// screen reader gets both in the label's name ("Fila 2, columna 3: X") and hears of every
// change of the caption; a caption set to a value is also given out as the name, to be spoken.
// It is no QLabel, so that no call through a QLabel can change the caption unheard.
class ValueLabel : public QWidget
{
    Q_OBJECT

public:
    // `blank` is what an empty caption reads as.
    ValueLabel(const QString &what, const QString &blank, QWidget *parent);

    // What a screen reader says for the label.
    QString spokenName() const;

    QString text() const;

    // Shows `text` and gives out the new name unless the caption is blank.
    void setText(const QString &text);

    // Empties the caption, telling a screen reader of the new name.
    void clear();

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

signals:
    void valueSet(const QString &spokenName);

protected:
    // Draws the caption as a QLabel draws plain text, so that it looks like the plain labels beside it.
    void paintEvent(QPaintEvent *event) override;

private:
    void showCaption(const QString &text);

    QString m_what;
    QString m_blank;
    QString m_text;
    // A QLabel's own default.
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace widgets
