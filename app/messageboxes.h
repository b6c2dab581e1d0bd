#pragma once

#include "game/messages.h"

namespace app {

// The program's message box: modal to the whole application, caption "Bolmira", OK only, no icon.
class MessageBoxes : public game::Messages
{
public:
    void show(const QString &text) override;
};

} // namespace app
