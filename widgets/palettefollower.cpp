#include "widgets/palettefollower.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace widgets {

PaletteFollower::PaletteFollower(QWidget *control) : QObject(control), m_control(*control)
{
    control->installEventFilter(this);
}

void PaletteFollower::follow(LayoutColors colors)
{
    m_colors = colors;
    apply();
}

bool PaletteFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        apply();
    return QObject::eventFilter(watched, event);
}

// Qt tells a control of a new application palette, as of any other palette it is given, by a
// PaletteChange; setting the palette here sends one more, which then finds the colours in place.
void PaletteFollower::apply()
{
    const ShownColors shown = readableColors(m_colors, QApplication::palette());
    QPalette palette = m_control.palette();
    const auto inPlace = [&](QPalette::ColorRole role, const QColor &color) {
        return palette.isBrushSet(QPalette::Active, role) && palette.color(QPalette::Active, role) == color;
    };
    if (inPlace(QPalette::Window, shown.back) && inPlace(QPalette::WindowText, shown.fore))
        return;
    palette.setColor(QPalette::Window, shown.back);
    palette.setColor(QPalette::WindowText, shown.fore);
    m_control.setPalette(palette);
}

} // namespace widgets
