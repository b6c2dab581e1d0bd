#pragma once

// The machine's own configuration store: the registry where there is one.
#ifdef _WIN32
#  include "platform/registrystore.h"
namespace platform {
using NativeStore = RegistryStore;
}
#else
#  include "platform/desktopstore.h"
namespace platform {
using NativeStore = DesktopStore;
}
#endif
