#pragma once

#include <QWidget>

namespace widgets {

// The style's keyboard-focus mark, drawn over the rectangle of its parent that it is given;
// it takes no input and no focus.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    FocusMark(const QRect &around, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace widgets
