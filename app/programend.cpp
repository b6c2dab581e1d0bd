/*
 * Hides every top-level window, then makes the event loop return 0.
 */
#include "app/programend.h"

#include <QApplication>
#include <QWidget>

void QuitApplication::end()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}
