#pragma once

#include "game/messages.h"

#include <memory>

class QMessageBox;

// The program's message box: modal to the whole application, caption "Bolmira", OK only, no icon.
class MessageBoxes : public Messages
{
public:
    void show(const QString &text) override;
    static std::unique_ptr<QMessageBox> create(const QString &text);
};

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
