#pragma once

#include <QImage>
#include <QWidget>

// Pixels at a scale of 1 from a layout's twips, 15 to the pixel, rounded to the nearest.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// The widget as it draws itself, in 32-bit RGB.
inline QImage rendered(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
