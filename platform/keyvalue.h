#pragma once

#include "platform/systemstore.h"

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Values read into a buffer of this size; a longer value counts as missing.
inline constexpr std::uint32_t keyValueBufferSize = 1024;

// The text of a value of `type` whose first `byteCount` bytes lie in `buffer`, one byte one character,
// a last zero byte dropped. A string replaces `keyVal`; a 32-bit number (least significant byte first)
// becomes "&h", what `keyVal` held, and its upper-case hex digits from the last byte to the first;
// any other type leaves `keyVal` as it was. False, `keyVal` untouched, for a value of no bytes or of
// more bytes than `buffer` holds.
bool decodeKeyValue(std::span<const unsigned char> buffer, std::uint32_t byteCount, std::uint32_t type,
                    std::string &keyVal);

// Reads value `valueName` of key `keyName` below `root` with read access only, and closes the key.
// True with `keyVal` decoded as above; false with `keyVal` emptied when the key or the value cannot be
// read. A value of no bytes throws std::invalid_argument once the key is closed.
bool readKeyValue(SystemStore &store, std::int32_t root, const std::string &keyName, const std::string &valueName,
                  std::string &keyVal);

} // namespace platform
