#include "app/startup/standardstreams.h"

namespace startup {

// Windows hands a windowed program no descriptors, and its sockets are not descriptors.
void holdClosedStandardStreams() { }

} // namespace startup
