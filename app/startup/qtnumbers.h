#pragma once

#include <optional>
#include <string_view>

namespace startup {

// Numbers in text as Qt reads them from the environment and the command line.

// The number in `text`: blanks around it and a leading plus are allowed.
std::string_view numberIn(std::string_view text);

// The unsigned number in `text`, in C's notation as Qt's toUInt(ok, 0) reads it: 0x for
// hexadecimal, 0b for binary, a leading 0 for octal; nothing for text that is no such number.
std::optional<unsigned> unsignedIn(std::string_view text);

} // namespace startup
