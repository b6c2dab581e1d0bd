#pragma once

#include <string>
#include <vector>

namespace startup {

// A message that Qt wrote while its platform started: its logging category and its text.
struct PlatformMessage
{
    std::string category;
    std::string text;
};

// Whether Qt's platform failed to start only because no display answered: every platform
// plugin that Qt could not load had first said that it could not connect.
bool connectionFailed(const std::vector<PlatformMessage> &messages);

} // namespace startup
