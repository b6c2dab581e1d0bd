#include "app/startup/scalefactor.h"

#include "app/startup/terminaltext.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace startup {

std::optional<std::string> scaleFactorWarning(const Environment &environment)
{
    const char *value = environment("QT_SCALE_FACTOR");
    if (!isSet(value))
        return std::nullopt;
    // Read as Qt reads it: blanks around the number and a leading plus are allowed.
    std::string_view number = value;
    const std::size_t first = number.find_first_not_of(" \t\n\v\f\r");
    number = first == std::string_view::npos ? std::string_view{} : number.substr(first);
    number = number.substr(0, number.find_last_not_of(" \t\n\v\f\r") + 1);
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factor);
    if (error == std::errc{} && end == number.data() + number.size() && std::isfinite(factor) && factor > 0)
        return std::nullopt;
    return "bolmira: QT_SCALE_FACTOR '" + escaped(value) + "' is not a positive number; it is ignored\n";
}

} // namespace startup
