#pragma once

namespace game {

// How a window opens the program's other windows and ends the program.
class Navigator
{
public:
    virtual ~Navigator() = default;
    virtual void showModeSelection() = 0;
    virtual void showAbout() = 0;
    virtual void showTwoPlayer() = 0;
    virtual void showVersus() = 0;
    // Ends the program at once, whatever windows are open.
    virtual void endProgram() = 0;
};

} // namespace game
