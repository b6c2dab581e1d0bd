#pragma once

namespace app {

// Ends the program.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

// Takes every window off the screen and leaves the event loop; no further handler runs.
class QuitApplication : public ProgramEnd
{
public:
    void end() override;
};

} // namespace app
