#pragma once

#include "app/programend.h"

namespace app {

// Takes every window off the screen and leaves the event loop; no further handler runs.
class QuitApplication : public ProgramEnd
{
public:
    void end() override;
};

} // namespace app
