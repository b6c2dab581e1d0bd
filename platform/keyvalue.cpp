/*
 * Reads one named value from a store and turns its bytes into text. readKeyValue queries into a
 * fixed buffer, decodes, and closes the key before it judges the outcome, so neither the false
 * return nor the exception below leaves the key open. A failed read empties keyVal, while a failed
 * decode leaves it alone.
 */
#include "platform/keyvalue.h"

#include <array>
#include <stdexcept>

namespace platform {

bool decodeKeyValue(std::span<const unsigned char> buffer, std::uint32_t byteCount, std::uint32_t type,
                    std::string &keyVal)
{
    if (byteCount == 0 || byteCount > buffer.size())
        return false;
    std::span<const unsigned char> raw = buffer.first(byteCount);
    if (raw.back() == 0)
        raw = raw.first(raw.size() - 1);

    if (type == store::typeString) {
        keyVal.assign(raw.begin(), raw.end());
    } else if (type == store::typeNumber) {
        static constexpr char digits[] = "0123456789ABCDEF";
        // The zero byte is dropped for numbers too: with keyVal empty, bytes 2A 01 00 00 become
        // "&h00012A", not eight digits.
        for (auto byte = raw.rbegin(); byte != raw.rend(); ++byte) {
            keyVal += digits[*byte >> 4];
            keyVal += digits[*byte & 0x0F];
        }
        keyVal.insert(0, "&h");
    }
    return true;
}

bool readKeyValue(SystemStore &store, std::int32_t root, const std::string &keyName, const std::string &valueName,
                  std::string &keyVal)
{
    SystemStore::Key key{};
    if (!store.openKey(root, keyName, store::readAccess, key)) {
        keyVal.clear();
        return false;
    }
    std::array<unsigned char, keyValueBufferSize> buffer{};
    std::uint32_t size = keyValueBufferSize;
    std::uint32_t type = 0;
    const bool read = store.queryValue(key, valueName, buffer.data(), size, type);
    // Decoding waits for a successful read, because until then size is the buffer's capacity
    // rather than a byte count.
    const bool decoded = read && decodeKeyValue(buffer, size, type, keyVal);
    store.closeKey(key);

    if (!read) {
        keyVal.clear();
        return false;
    }
    if (!decoded)
        throw std::invalid_argument("the value cannot be read as text");
    return true;
}

} // namespace platform
