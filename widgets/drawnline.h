#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace widgets {

// A straight line `width` pixels wide drawn between two points of its parent; it takes no
// input, and a screen reader knows it as a separator.
class DrawnLine : public QWidget
{
    Q_OBJECT

public:
    DrawnLine(QPoint from, QPoint to, QColor color, int width, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_color;
    int m_width;
};

} // namespace widgets
