/*
 * Answers registry-style reads with the path of an installed system-information program. openKey
 * accepts a single key, searches PATH for a tool and keeps the found path under a new handle;
 * queryValue copies that path out and closeKey forgets it. The path is settled at opening, so a
 * later change of PATH shows only in keys opened afterwards.
 */
#include "platform/desktopstore.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Key and value names compare as the registry compares them, without regard to case.
bool sameName(const std::string &a, const std::string &b)
{
    // The four-iterator std::equal is false for names of different lengths, and the unsigned char
    // parameters keep std::tolower defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool isExecutableFile(const std::string &path)
{
    struct stat info
    { };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string findProgram(std::span<const char *const> names, const std::string &searchPath)
{
    // Names form the outer loop, so an earlier name in the last folder wins over a later name in
    // the first.
    for (const char *name : names) {
        std::istringstream folders(searchPath);
        std::string folder;
        while (std::getline(folders, folder, ':')) {
            // An entry that is not absolute ("", ".", "bin") names a folder relative to wherever the
            // program was started, which is no place to look for a tool.
            if (folder.empty() || folder.front() != '/')
                continue;
            const std::string path = folder + '/' + name;
            if (isExecutableFile(path))
                return path;
        }
    }
    return {};
}

bool DesktopStore::openKey(std::int32_t root, const std::string &keyPath, std::uint32_t, Key &key)
{
    if (root != store::localMachine || !sameName(keyPath, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)"))
        return false;
    const char *searchPath = std::getenv("PATH");
    // getenv gives null when PATH is unset, from which no string may be built; an empty list finds
    // no tool.
    std::string tool = findProgram(tools, searchPath ? searchPath : "");
    if (tool.empty())
        return false;
    key = m_nextKey++;
    m_openKeys.emplace(key, std::move(tool));
    return true;
}

bool DesktopStore::queryValue(Key key, const std::string &name, unsigned char *buffer, std::uint32_t &size,
                              std::uint32_t &type)
{
    const auto open = m_openKeys.find(key);
    if (open == m_openKeys.end() || !sameName(name, "PATH"))
        return false;
    const std::string &path = open->second;
    // The count includes the closing zero, so a path of 20 characters needs a size of at least 21.
    const std::size_t byteCount = path.size() + 1;
    if (byteCount > size)
        return false;
    std::memcpy(buffer, path.c_str(), byteCount);
    size = static_cast<std::uint32_t>(byteCount);
    type = store::typeString;
    return true;
}

void DesktopStore::closeKey(Key key)
{
    m_openKeys.erase(key);
}

} // namespace platform
