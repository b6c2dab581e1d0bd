/*
 * Turns both colours into relative luminances and divides the lighter by the darker, so the order
 * of the arguments does not matter.
 */
#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// One sRGB channel, 0 to 1, in linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a), second = luminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21; the added 0.05 also keeps black from
    // dividing by zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace widgets
