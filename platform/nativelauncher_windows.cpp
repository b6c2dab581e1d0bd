#include "platform/nativelauncher.h"

#include <windows.h>

namespace platform {

namespace {

// A path that holds a zero byte names no file: the system would see a shorter path.
bool isWhole(const std::string &path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

} // namespace

bool NativeLauncher::isOrdinaryFile(const std::string &path) const
{
    if (!isWhole(path))
        return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    constexpr DWORD excluded = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & excluded) == 0;
}

bool NativeLauncher::start(const std::string &path)
{
    if (!isWhole(path))
        return false;
    // The program file is named on its own; its command line is that name quoted, so a program
    // that splits its command line at blanks still sees no arguments.
    std::string commandLine = '"' + path + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace platform
