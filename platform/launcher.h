#pragma once

#include <string>

namespace platform {

// Tests program files and starts programs.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Whether `path` names an existing ordinary file; folders, hidden files and system files do not count.
    virtual bool isOrdinaryFile(const std::string &path) const = 0;

    // Starts the program file `path`, exactly as given, with no arguments and its window shown normally,
    // and returns without waiting for it; false when the system refuses.
    virtual bool start(const std::string &path) = 0;
};

} // namespace platform
