#pragma once

#include <optional>
#include <span>

namespace startup {

// The visual that Qt's option -visual asks the X platform to make windows with, read as Qt
// reads it: a number in C's notation (33, 0x21 or 041). Nothing when the option is not
// given, or when its value is one that Qt ignores.
std::optional<unsigned> requestedVisual(std::span<char *const> arguments);

// Whether the X display that Qt has connected to has `visual` on each of its screens; true
// on any other platform, whose windows take no visual. Qt's X platform crashes making the
// first window with a visual that the display does not have.
bool displayHasVisual(unsigned visual);

} // namespace startup
