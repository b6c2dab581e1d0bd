#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace widgets {

// Layouts are kept in twips, 1/1440 inch; 15 twips are one logical pixel, and
// Qt's device-pixel ratio takes care of other screen scales.
int pixels(int twips);

// A control's rectangle from its Left, Top, Width and Height in twips.
QRect twipsRect(int left, int top, int width, int height);

QPoint twipsPoint(int x, int y);

QSize twipsSize(int width, int height);

// A control's rectangle from a layout table's QRect{Left, Top, Width, Height} in twips.
QRect twipsRect(const QRect &twips);

} // namespace widgets
