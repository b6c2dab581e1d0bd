#pragma once

#include <QColor>

namespace widgets {

// How far apart two colours' relative luminances are, as WCAG 2 measures it: from 1 (the same
// luminance) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// The least ratio at which body text reads (WCAG 2, level AA).
inline constexpr double readableContrast = 4.5;

} // namespace widgets
