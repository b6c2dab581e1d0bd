#pragma once

#include <QString>

#include <memory>

class QMessageBox;

// Shows a message to the user and returns once the user has closed it.
class Messages
{
public:
    virtual ~Messages() = default;
    virtual void show(const QString &text) = 0;
};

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
