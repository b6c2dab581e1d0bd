#pragma once

#include "app/startup/environment.h"

#include <optional>
#include <string>

namespace startup {

// The warning line for a scale factor in QT_SCALE_FACTOR that Qt would fail on (a value
// that is no number, or not a positive finite one), which is then to be ignored; nothing
// for a usable factor, an empty one or none.
std::optional<std::string> scaleFactorWarning(const Environment &environment);

} // namespace startup
