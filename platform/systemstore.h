#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The system configuration store: keys below predefined root keys, each holding named values.
class SystemStore
{
public:
    using Key = std::uintptr_t;

    virtual ~SystemStore() = default;

    // Opens `keyPath` below `root` with the access rights `access`; false when the store refuses.
    virtual bool openKey(std::int32_t root, const std::string &keyPath, std::uint32_t access, Key &key) = 0;

    // Reads value `name` into `buffer`, whose capacity `size` gives; then `size` is the value's byte
    // count and `type` its type. Fails, as the registry does, for a value that does not fit.
    virtual bool queryValue(Key key, const std::string &name, unsigned char *buffer, std::uint32_t &size,
                            std::uint32_t &type) = 0;

    virtual void closeKey(Key key) = 0;
};

namespace store {

// The registry's own numbers, which callers pass on unchanged.
inline constexpr std::int32_t localMachine = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::uint32_t readAccess = 0x20019;
inline constexpr std::uint32_t typeString = 1;
inline constexpr std::uint32_t typeBinary = 3;
inline constexpr std::uint32_t typeNumber = 4;

} // namespace store

} // namespace platform
