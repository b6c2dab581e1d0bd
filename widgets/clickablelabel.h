#pragma once

#include "widgets/valuelabel.h"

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
