// libFuzzer target over the decoding of a value read from the configuration store.
// Input: the type (4 bytes, least significant first), the byte count the store reports
// (2 bytes, least significant first, taken modulo a little more than the buffer) and the
// buffer's contents, zero-filled past them.
#include "platform/keyvalue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

const std::string entry = "kept";

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

int hexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// The number's text read back: the bytes its digit pairs name, last pair first.
void requireDigitsOf(const std::string &keyVal, const std::string &raw)
{
    const std::string prefix = "&h" + entry;
    require(keyVal.compare(0, prefix.size(), prefix) == 0);
    const std::string digits = keyVal.substr(prefix.size());
    require(digits.size() == 2 * raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const int high = hexDigit(digits[2 * i]);
        const int low = hexDigit(digits[2 * i + 1]);
        require(high >= 0 && low >= 0);
        require(static_cast<unsigned char>(raw[raw.size() - 1 - i]) == high * 16 + low);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 6)
        return 0;
    std::uint32_t type = 0;
    std::memcpy(&type, data, 4);
    const std::uint32_t byteCount = (data[4] | data[5] << 8) % (platform::keyValueBufferSize + 8);
    std::array<unsigned char, platform::keyValueBufferSize> buffer{};
    std::memcpy(buffer.data(), data + 6, std::min(size - 6, buffer.size()));

    std::string keyVal = entry;
    const bool decoded = platform::decodeKeyValue(buffer, byteCount, type, keyVal);

    require(decoded == (byteCount >= 1 && byteCount <= platform::keyValueBufferSize));
    if (!decoded) {
        require(keyVal == entry);
        return 0;
    }
    std::string raw(buffer.begin(), buffer.begin() + byteCount);
    if (raw.back() == '\0')
        raw.pop_back();
    if (type == platform::store::typeString)
        require(keyVal == raw);
    else if (type == platform::store::typeNumber)
        requireDigitsOf(keyVal, raw);
    else
        require(keyVal == entry);
    return 0;
}
