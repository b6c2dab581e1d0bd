#pragma once

#include <string>
#include <string_view>

namespace startup {

// `text` as a terminal shows it without acting on it: control characters, C1 controls
// included, and bytes that are no UTF-8 are written as \xNN, a backslash as two.
std::string escaped(std::string_view text);

} // namespace startup
