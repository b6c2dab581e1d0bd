#pragma once

namespace app {

// Ends the program.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

} // namespace app
