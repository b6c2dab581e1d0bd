#pragma once

#include "platform/systemstore.h"

namespace platform {

// The Windows registry, in the ANSI code page.
class RegistryStore : public SystemStore
{
public:
    bool openKey(std::int32_t root, const std::string &keyPath, std::uint32_t access, Key &key) override;
    bool queryValue(Key key, const std::string &name, unsigned char *buffer, std::uint32_t &size,
                    std::uint32_t &type) override;
    void closeKey(Key key) override;
};

} // namespace platform
