#pragma once

#include "game/gamewindow.h"

// The user, with the circle, plays against the computer, with the cross.
class frmVSMaquina : public GameWindow
{
    Q_OBJECT

public:
    explicit frmVSMaquina(Windows &windows);
};
