#pragma once

#include "app/messages.h"
#include "app/windows.h"
#include "tests/systemfakes.h"

#include <QStringList>

#include <functional>

// Records every message and acts as if OK was pressed at once. `onShow` runs while
// the "box" is open, so a test can look at the window at that moment.
class FakeMessages : public Messages
{
public:
    void show(const QString &text) override
    {
        shown.append(text);
        if (onShow)
            onShow(text);
    }

    QStringList shown;
    std::function<void(const QString &)> onShow;
};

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
    FakeMessages messages;
    FakeProgramEnd programEnd;
    FakeStore store;
    FakeLauncher launcher;
    Windows windows{messages, programEnd, store, launcher};
};
