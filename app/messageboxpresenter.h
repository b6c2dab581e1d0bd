#pragma once

#include "game/messages.h"

namespace app {

// The program's message box: modal to the whole application, caption "Bolmira", OK only, no icon,
// owned by its window and centred on the screen.
class MessageBoxPresenter : public game::Messages
{
public:
    void show(QWidget &owner, const QString &text) override;
};

} // namespace app
