#include "versus/frmVSMaquina.h"

#include "app/resources.h"
#include "app/windows.h"
#include "game/frmUnoVsUno.h"

#include <QPushButton>

namespace {

const GameWindowLayout versusLayout = {
    .client = {0, 0, 4785, 3840},
    .firstCellWidth = 375,
    .switchCaption = "Uno contra uno",
    .switchButton = {1560, 0, 1695, 255},
    .webAddress = {120, 3480, 4575, 375},
};

} // namespace

frmVSMaquina::frmVSMaquina(Windows &windows)
    : GameWindow(windows, versusLayout)
{
    setWindowIcon(iconOf(WindowIcon::VSMaquina));
    connect(Command1, &QPushButton::clicked, this, [this] { m_windows.show<frmUnoVsUno>(); });
}
