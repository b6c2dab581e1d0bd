#pragma once

#include <QPushButton>

namespace widgets {

// A push button whose caption goes on to further lines where one line is too narrow.
class WrappingButton : public QPushButton
{
    Q_OBJECT

public:
    WrappingButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace widgets
