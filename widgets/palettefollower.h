#pragma once

#include "widgets/layoutcolors.h"

#include <QObject>

class QWidget;

namespace widgets {

// Keeps a control's layout colours readable on the application's palette: it gives them to the
// control, and gives them again when the desktop's palette changes, or when anything else sets
// the control's palette, so that a fixed colour and a system colour stay a pair that reads.
class PaletteFollower : public QObject
{
    Q_OBJECT

public:
    explicit PaletteFollower(QWidget *control);

    void follow(LayoutColors colors);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QWidget &m_control;
    LayoutColors m_colors{};
};

} // namespace widgets
