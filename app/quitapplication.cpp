/*
 * Hides the top-level windows, then tells the event loop to exit with 0.
 */
#include "app/quitapplication.h"

#include <QApplication>
#include <QWidget>

namespace app {

void QuitApplication::end()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace app
