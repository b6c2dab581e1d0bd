#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QWidget>

// A label that reports a click anywhere in its rectangle, like a cell of the board.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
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
