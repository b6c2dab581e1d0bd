#pragma once

#include "platform/launcher.h"

namespace platform {

// The operating system's own file test and program start: no shell, no search, no splitting at blanks.
class NativeLauncher : public Launcher
{
public:
    bool isOrdinaryFile(const std::string &path) const override;
    bool start(const std::string &path) override;
};

} // namespace platform
