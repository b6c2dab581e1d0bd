#pragma once

#include "gamefakes.h"
#include "systemfakes.h"

#include "app/messageboxes.h"
#include "app/windowrules.h"
#include "players/randomfractions.h"

// Records the end of the program instead of ending the test.
class FakeProgramEnd : public ProgramEnd
{
public:
    void end() override { ++ends; }

    int ends = 0;
};

// The window rules with fakes in place of the message box, the end of the program, the
// configuration store and the launcher.
struct TestRig {
    // Computer windows draw from `fractionSources`' sources, or from the program's generator.
    explicit TestRig(Windows::FractionSources fractionSources = {})
        : windows(messages, programEnd, store, launcher, std::move(fractionSources))
    {
    }

    FakeMessages messages;
    FakeProgramEnd programEnd;
    FakeStore store;
    FakeLauncher launcher;
    Windows windows;
    // For the computer windows a test makes itself.
    RandomFractions fractions;
};
