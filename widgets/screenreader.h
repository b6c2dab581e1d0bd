#pragma once

namespace widgets {

// Whether a screen reader listens to the program, so that what only one would hear can be
// left undone while none does.
class ScreenReader
{
public:
    virtual ~ScreenReader() = default;
    virtual bool isListening() const = 0;
};

} // namespace widgets
