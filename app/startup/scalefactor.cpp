/*
 * Parses QT_SCALE_FACTOR and either accepts it silently or words one warning that quotes the value
 * as it was set.
 */
#include "app/startup/scalefactor.h"

#include "app/startup/qtnumbers.h"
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
    // Read as Qt reads it.
    const std::string_view number = numberIn(value);
    double factor = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factor);
    const bool whole = end == number.data() + number.size();
    std::string why;
    // Tested first, because std::from_chars leaves factor at 0 when out of range, as for "1e999",
    // which would otherwise be called not positive. NaN needs its own test, as it fails every
    // comparison and would pass as usable. Infinity comes before the limit, which it also exceeds.
    if (whole && error == std::errc::result_out_of_range)
        why = "beyond the range of numbers";
    else if (!whole || error != std::errc{} || std::isnan(factor) || factor <= 0)
        why = "not a positive number";
    else if (std::isinf(factor))
        why = "infinite";
    else if (factor > greatestScaleFactor)
        why = "above " + std::to_string(greatestScaleFactor) + ", more than any display needs";
    else
        return std::nullopt;
    return "bolmira: QT_SCALE_FACTOR '" + escaped(value) + "' is " + why + "; it is ignored\n";
}

} // namespace startup
