#pragma once

#include <QPoint>
#include <QWidget>

namespace widgets {

// A straight line `width` pixels wide drawn between two points of its parent, in a layout's
// colour (see layoutColor): a system colour is taken from the palette as it is when drawn, and a
// new palette draws the line anew. It takes no input, and a screen reader knows it as a separator.
class DrawnLine : public QWidget
{
    Q_OBJECT

public:
    DrawnLine(QPoint from, QPoint to, quint32 color, int width, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_from;
    QPoint m_to;
    quint32 m_color;
    int m_width;
};

} // namespace widgets
