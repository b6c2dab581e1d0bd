#pragma once

#include "app/startup/environment.h"

#include <optional>
#include <span>
#include <string>

namespace startup {

// The lines that say why no window could be shown when Qt's platform did not start: when no
// display answered, the displays that were named; for any other cause, the platform that was
// asked for. When no display was named for the platforms Qt tries, there is no line of the
// first kind: Qt's own explanation then says more than the program could.
struct StartFailure
{
    std::optional<std::string> unreachable;
    std::string unstarted;
};

StartFailure startFailure(std::span<char *const> arguments, const Environment &environment);

} // namespace startup
