#pragma once

#include <cstdlib>
#include <functional>

namespace startup {

// Looks up an environment variable; nullptr when it is not set.
using Environment = std::function<const char *(const char *name)>;

// The program's own environment.
inline Environment processEnvironment()
{
    return [](const char *name) { return std::getenv(name); };
}

// Whether a variable's `value` is set to something: an empty one counts as unset, as Qt takes it.
inline bool isSet(const char *value)
{
    return value && *value;
}

} // namespace startup
