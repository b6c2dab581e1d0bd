#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QWidget>

// A label that a screen reader announces by its accessible name (what it is), with
// its caption as the value (what it holds), such as a cell and its mark.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(QWidget *parent);
};

// A label that reports a click anywhere in its rectangle, like a cell of the board.
class ClickableLabel : public ValueLabel
{
    Q_OBJECT

public:
    using ValueLabel::ValueLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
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

// A straight line `width` pixels wide drawn between two points of its parent; it takes no input.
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
