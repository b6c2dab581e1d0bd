#pragma once

// The machine's own configuration store: the registry where there is one.
#ifdef _WIN32
#include "app/platform/registrystore.h"
using NativeStore = RegistryStore;
#else
#include "app/platform/desktopstore.h"
using NativeStore = DesktopStore;
#endif
