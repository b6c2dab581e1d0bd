/*
 * Loads the window icons and the logo from the resources built into the program.
 */
#include "app/resources.h"

QIcon iconOf(WindowIcon window)
{
    switch (window) {
    case WindowIcon::Main: return QIcon(QStringLiteral(":/icons/main.ico"));
    case WindowIcon::About: return QIcon(QStringLiteral(":/icons/about.ico"));
    case WindowIcon::UnoVsUno: return QIcon(QStringLiteral(":/icons/unovsuno.ico"));
    case WindowIcon::VSMaquina: return QIcon(QStringLiteral(":/icons/vsmaquina.ico"));
    }
    // A value without a case above gets a null icon.
    return {};
}

QPixmap logoPicture()
{
    return QPixmap(QStringLiteral(":/logo.jpg"));
}
