/*
 * Trims number text and parses it strictly, since std::from_chars itself skips no blanks and takes
 * no plus sign. The views returned point into the caller's text.
 */
#include "app/startup/qtnumbers.h"

#include <charconv>

namespace startup {

std::string_view numberIn(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

std::optional<unsigned> unsignedIn(std::string_view text)
{
    std::string_view digits = numberIn(text);
    int base = 10;
    // A lone "0" stays decimal. "0x1F" is read as "1F" in base 16, giving 31, and "010" as "10" in
    // base 8, giving 8.
    if (digits.size() > 1 && digits.starts_with('0')) {
        const char prefix = digits[1];
        base = prefix == 'x' || prefix == 'X' ? 16 : prefix == 'b' || prefix == 'B' ? 2 : 8;
        digits.remove_prefix(base == 8 ? 1 : 2);
    }
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    // "0x" leaves no digits, and "12a" stops before its end: both give nothing.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

} // namespace startup
