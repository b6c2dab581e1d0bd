/*
 * Builds a MessageBox for each text and blocks until it closes.
 */
#include "app/messageboxes.h"

#include "app/messagebox.h"

namespace app {

void MessageBoxes::show(QWidget &owner, const QString &text)
{
    MessageBox(owner, text).exec();
}

} // namespace app
