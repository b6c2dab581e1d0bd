#include "app/startup/platformdiagnosis.h"

#include <string_view>

namespace startup {

namespace {

// What the X and the Wayland plugins write when their display does not answer.
bool saysItCannotConnect(const PlatformMessage &message)
{
    const std::string_view text = message.text;
    return (message.category == "qt.qpa.xcb" && text.starts_with("could not connect to display"))
            || text.starts_with("Failed to create wl_display");
}

// What Qt writes when a plugin it found did not start, or when it found none of the name.
bool saysAPluginDidNotStart(const PlatformMessage &message)
{
    const std::string_view text = message.text;
    return message.category == "qt.qpa.plugin"
            && (text.starts_with("Could not load the Qt platform plugin")
                || text.starts_with("Could not find the Qt platform plugin"));
}

} // namespace

bool connectionFailed(const std::vector<PlatformMessage> &messages)
{
    bool unanswered = false;
    bool anyFailed = false;
    for (const PlatformMessage &message : messages) {
        if (saysItCannotConnect(message)) {
            unanswered = true;
        } else if (saysAPluginDidNotStart(message)) {
            if (!unanswered)
                return false;
            unanswered = false;
            anyFailed = true;
        }
    }
    return anyFailed;
}

} // namespace startup
