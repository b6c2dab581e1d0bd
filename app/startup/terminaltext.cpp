/*
 * Turns arbitrary bytes into text that a terminal prints instead of obeying. The text is walked
 * one UTF-8 sequence at a time: the sequence at the front is measured, then either copied whole or
 * written out byte by byte in hex. Text of several lines is split at its line feeds first, because
 * these would otherwise be escaped as \x0a.
 */
#include "app/startup/terminaltext.h"

#include <algorithm>

namespace startup {

namespace {

// The length of the well-formed UTF-8 sequence that `text` starts with; 0 for none.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a check, so `text` must not be empty.
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    // The least second byte and the greatest keep out overlong forms, surrogates and code
    // points beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char least = 0x80, greatest = 0xBF;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // E0 80 80 would be overlong and ED A0 80 the surrogate U+D800, hence the limits A0 and
        // 9F.
        least = first == 0xE0 ? 0xA0 : 0x80;
        greatest = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        least = first == 0xF0 ? 0x90 : 0x80;
        greatest = first == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || text.size() < length || byte(1) < least || byte(1) > greatest)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string escaped(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    const auto hex = [](std::string &out, unsigned char byte) {
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text.substr(i));
        const auto first = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are encoded as C2 80 to C2 9F; C2 A0, the no-break space, is copied.
        const bool c1 = length == 2 && first == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || first < 0x20 || first == 0x7F || c1) {
            // A malformed byte has length 0 but must still be consumed, or the loop would never
            // advance.
            for (std::size_t end = i + std::max<std::size_t>(length, 1); i < end; ++i)
                hex(out, static_cast<unsigned char>(text[i]));
            continue;
        }
        if (first == '\\')
            out += '\\';
        out += text.substr(i, length);
        i += length;
    }
    return out;
}

std::string escapedLines(std::string_view text)
{
    std::string out;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out += escaped(text.substr(start, end - start));
        if (end < text.size())
            out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace startup
