#pragma once

#include <QIcon>
#include <QPixmap>

namespace resources {

// The windows that have an icon of their own.
enum class WindowIcon { Main, About, UnoVsUno, VSMaquina };

// The window's icon, with every image its file holds. VSMaquina's is also the program's icon.
QIcon iconOf(WindowIcon window);

// The logo picture of the splash and the main window.
QPixmap logoPicture();

} // namespace resources
