#pragma once

#include "app/startup/environment.h"

#include <optional>
#include <string>

namespace startup {

// The greatest scale factor taken from QT_SCALE_FACTOR. No display needs more, and Qt takes
// any finite factor as it is: at 100 a window is of tens of thousands of pixels, and the
// program grows to gigabytes drawing it.
inline constexpr int greatestScaleFactor = 8;

// The warning line for a scale factor in QT_SCALE_FACTOR that is to be ignored: a value that
// is no number, not a positive one, infinite or above greatestScaleFactor. Nothing for a
// usable factor, an empty one or none.
std::optional<std::string> scaleFactorWarning(const Environment &environment);

} // namespace startup
