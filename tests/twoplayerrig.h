#pragma once

#include "gamecontrols.h"
#include "gamefakes.h"

#include "game/frmUnoVsUno.h"

// The two-player window, shown, with fakes for what it is given.
struct TwoPlayerRig
{
    TwoPlayerRig() { window.show(); }

    FakeMessages messages;
    FakeNavigator navigator;
    FakeScreenReader screenReader;
    game::frmUnoVsUno window{navigator, messages, screenReader};
};
