#pragma once

#include "game/messages.h"

// The program's message box: modal to the whole application, caption "Bolmira", OK only, no icon.
class MessageBoxes : public Messages
{
public:
    void show(const QString &text) override;
};
