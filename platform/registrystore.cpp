/*
 * Forwards the store's operations to the ANSI registry calls, with the opened HKEY travelling
 * through the caller as an integer Key.
 */
#include "platform/registrystore.h"

#include <windows.h>

namespace platform {

namespace {

// Predefined root keys are 32-bit numbers widened with their sign, as the system headers do.
HKEY rootKey(std::int32_t root)
{
    // On 64-bit Windows the step through LONG turns 0x80000002 into 0xFFFFFFFF80000002; widened
    // without the sign it would be a different handle.
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

} // namespace

bool RegistryStore::openKey(std::int32_t root, const std::string &keyPath, std::uint32_t access, Key &key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(rootKey(root), keyPath.c_str(), 0, access, &opened) != ERROR_SUCCESS)
        return false;
    key = reinterpret_cast<Key>(opened);
    return true;
}

bool RegistryStore::queryValue(Key key, const std::string &name, unsigned char *buffer, std::uint32_t &size,
                               std::uint32_t &type)
{
    // byteCount goes in as the capacity and comes back as the value's size, even when the value
    // does not fit; the locals keep that from the caller on failure.
    DWORD byteCount = size;
    DWORD valueType = 0;
    if (RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr, &valueType, buffer, &byteCount)
        != ERROR_SUCCESS)
        return false;
    size = byteCount;
    type = valueType;
    return true;
}

void RegistryStore::closeKey(Key key)
{
    RegCloseKey(reinterpret_cast<HKEY>(key));
}

} // namespace platform
