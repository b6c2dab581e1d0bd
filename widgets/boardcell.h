#pragma once

#include "widgets/valuelabel.h"

namespace widgets {

// A cell of the board: a label that plays when clicked anywhere in its square, or when
// Space or Enter is pressed while it has the focus, which its square then shows.
class BoardCell : public ValueLabel
{
    Q_OBJECT

public:
    using ValueLabel::ValueLabel;

    // Plays the cell, exactly as a click on it does.
    void click();

    // Makes `square`, in the parent's coordinates, the cell's: a press and its release both
    // inside it, or on the label, play the cell, and the focus mark is drawn on it.
    void setSquare(const QRect &square);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isInside(QPoint inParent) const;
    void press(const QMouseEvent &event, QPoint inParent);
    void release(const QMouseEvent &event, QPoint inParent);

    QRect m_square;
    bool m_pressed = false;
    QWidget *m_mark = nullptr;
};

} // namespace widgets
