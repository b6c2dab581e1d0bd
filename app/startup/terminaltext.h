#pragma once

#include <string>
#include <string_view>

namespace startup {

// `text` as a terminal shows it without acting on it: control characters, C1 controls
// included, and bytes that are no UTF-8 are written as \xNN, a backslash as two.
std::string escaped(std::string_view text);

// `text` of one or more lines, each of them escaped, their line breaks kept.
std::string escapedLines(std::string_view text);

} // namespace startup
