/*
 * Builds the messages for a Qt platform that did not start, from the command line and the
 * environment. The platform name, if there is one, decides which display names count; these are
 * collected with X11 first and joined into one optional line, while the platform line is filled in
 * either way.
 */
#include "app/startup/startfailure.h"

#include "app/startup/commandline.h"
#include "app/startup/terminaltext.h"

#include <string_view>
#include <vector>

namespace startup {

StartFailure startFailure(std::span<char *const> arguments, const Environment &environment)
{
    const char *platform = namedPlatform(arguments, environment);
    // With no platform named, both count as tried. The match is by substring, so a list such as
    // "wayland;xcb" counts for both.
    const auto tried = [platform](std::string_view plugin) {
        return !platform || std::string_view(platform).find(plugin) != std::string_view::npos;
    };
    const char *x11 = qtOptionValue(arguments, "-display");
    if (!x11)
        x11 = environment("DISPLAY");
    const char *wayland = environment("WAYLAND_DISPLAY");
    std::vector<std::string> displays;
    if (tried("xcb") && isSet(x11))
        displays.push_back(escaped(x11));
    if (tried("wayland") && isSet(wayland))
        displays.push_back(escaped(wayland));
    const std::string unstarted = platform ? "bolmira: cannot start Qt's platform '" + escaped(platform) + "'\n"
                                           : std::string("bolmira: cannot start Qt's default platform\n");
    if (displays.empty())
        return {std::nullopt, unstarted};
    std::string line = "bolmira: cannot connect to display " + displays.front();
    if (displays.size() > 1)
        line += " or " + displays.back();
    return {line + '\n', unstarted};
}

} // namespace startup
