/*
 * Converts layout twips to whole logical pixels, each number rounded by itself.
 */
#include "widgets/twips.h"

#include <cmath>

namespace widgets {

int pixels(int twips)
{
    // Dividing by 15.0 keeps the fraction for rounding: 22 twips give 1 pixel, 23 give 2.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

QPoint twipsPoint(int x, int y)
{
    return {pixels(x), pixels(y)};
}

QSize twipsSize(int width, int height)
{
    return {pixels(width), pixels(height)};
}

QRect twipsRect(const QRect &twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace widgets
