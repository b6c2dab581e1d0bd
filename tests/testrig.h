#pragma once

#include "gamefakes.h"
#include "shownwindow.h"
#include "systemfakes.h"

#include "app/programend.h"
#include "app/windowrules.h"
#include "game/frmUnoVsUno.h"
#include "players/randomfractions.h"
#include "versus/frmVSMaquina.h"

// Shows the game window of class `name`, "frmUnoVsUno" or "frmVSMaquina", through `windows`.
inline game::GameWindow &showGame(app::WindowRules &windows, const QString &name)
{
    if (name == QLatin1String("frmUnoVsUno"))
        return windows.show<game::frmUnoVsUno>();
    return windows.show<versus::frmVSMaquina>();
}

// Records the end of the program instead of ending the test.
class FakeProgramEnd : public app::ProgramEnd
{
public:
    void end() override { ++ends; }

    int ends = 0;
};

// The window rules with fakes in place of the message box, the end of the program, the
// configuration store, the launcher and the screen reader.
struct TestRig
{
    // Computer windows draw from `fractionSources`' sources, or from the program's generator.
    explicit TestRig(app::WindowRules::FractionSources fractionSources = {})
        : windows(messages, programEnd, store, launcher, screenReader, std::move(fractionSources))
    { }

    FakeMessages messages;
    FakeProgramEnd programEnd;
    FakeStore store;
    FakeLauncher launcher;
    FakeScreenReader screenReader;
    app::WindowRules windows;
    // For the computer windows a test makes itself.
    players::RandomFractions fractions;
};
