#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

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

// A cell of the board: a label that plays when clicked anywhere in its rectangle, or when
// Space or Enter is pressed while it has the focus, which it then shows.
class ClickableLabel : public ValueLabel
{
    Q_OBJECT

public:
    using ValueLabel::ValueLabel;

    // Plays the cell, exactly as a click on it does.
    void click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A push button whose caption goes on to further lines where one line is too narrow.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    CaptionButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A straight line `width` pixels wide drawn between two points of its parent; it takes no
// input, and a screen reader knows it as a separator.
class DrawnLine : public QWidget
{
    Q_OBJECT

public:
    DrawnLine(QWidget *parent, QPoint from, QPoint to, QColor color, int width = 1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_color;
    int m_width;
};

// Fits a size-follows-caption label to its text. The edge that the text is aligned
// to stays where it is, so a right-aligned label grows to the left.
void fitToCaption(QLabel *label);
