#pragma once

// The machine's own configuration store: the registry where there is one.
#ifdef _WIN32
#include "platform/registrystore.h"
using NativeStore = RegistryStore;
#else
#include "platform/desktopstore.h"
using NativeStore = DesktopStore;
#endif
