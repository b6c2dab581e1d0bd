#pragma once

namespace startup {

// Gives each of the descriptors 0, 1 and 2 that is closed to /dev/null, opened the other way
// round, so that the next file or socket opened cannot take it, while reading or writing it
// still fails as on a closed stream. Called first thing, before anything opens a file.
void holdClosedStandardStreams();

} // namespace startup
