#include "app/startup/xvisual.h"

#include "app/startup/commandline.h"
#include "app/startup/qtnumbers.h"

#include <climits>

namespace startup {

std::optional<unsigned> requestedVisual(std::span<char *const> arguments)
{
    const char *value = qtOptionValue(arguments, "-visual");
    if (!value)
        return std::nullopt;
    // Qt takes a value that is no number for none, and so it takes the greatest one.
    const std::optional<unsigned> visual = unsignedIn(value);
    if (visual == UINT_MAX)
        return std::nullopt;
    return visual;
}

} // namespace startup
