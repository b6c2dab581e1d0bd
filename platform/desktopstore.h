#pragma once

#include "platform/systemstore.h"

#include <array>
#include <span>
#include <unordered_map>

namespace platform {

// Stands in for the registry on desktops that have none. Its one key is HKEY_LOCAL_MACHINE
// "SOFTWARE\Microsoft\Shared Tools\MSINFO", present while a system-information program is on the
// PATH; its one value "PATH" is that program's full path as a string. Every other key is missing.
class DesktopStore : public SystemStore
{
public:
    // The programs looked for, the desktop's own first.
    static constexpr std::array<const char *, 5> tools = {"kinfocenter", "hardinfo2", "hardinfo", "cpu-x", "lshw-gtk"};

    bool openKey(std::int32_t root, const std::string &keyPath, std::uint32_t access, Key &key) override;
    bool queryValue(Key key, const std::string &name, unsigned char *buffer, std::uint32_t &size,
                    std::uint32_t &type) override;
    void closeKey(Key key) override;

private:
    std::unordered_map<Key, std::string> m_openKeys;
    Key m_nextKey = 1;
};

// The full path of the first of `names` found as an executable file in a folder of `searchPath`,
// a colon-separated list like the PATH variable; empty when none is. Only absolute folders count.
std::string findProgram(std::span<const char *const> names, const std::string &searchPath);

} // namespace platform
