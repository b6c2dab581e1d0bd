#pragma once

#include "app/messageboxpresenter.h"
#include "app/quitapplication.h"
#include "app/windowrules.h"
#include "platform/nativelauncher.h"
#include "platform/nativestore.h"
#include "widgets/qtscreenreader.h"

namespace app {

// The machine's services wired to the window rules, which hand them to the windows: the one
// wiring of the program, which the benchmark programs share.
class Services
{
public:
    // The program's message box and end.
    Services();
    // In their place `messages` and `programEnd`, which outlive the services.
    Services(game::Messages &messages, ProgramEnd &programEnd);

    WindowRules &windows() { return m_windows; }

private:
    MessageBoxPresenter m_messageBoxes;
    QuitApplication m_quit;
    platform::NativeStore m_store;
    platform::NativeLauncher m_launcher;
    widgets::QtScreenReader m_screenReader;
    WindowRules m_windows;
};

} // namespace app
