#pragma once

#include "app/startup/environment.h"

#include <span>
#include <string>

namespace startup {

// The lines that say why no window could be shown when Qt's platform did not start: when no
// display answered, the displays that were named; for any other cause, or when no display
// was named, the platform that was asked for.
struct StartFailure
{
    std::string unreachable;
    std::string unstarted;
};

StartFailure startFailure(std::span<char *const> arguments, const Environment &environment);

} // namespace startup
