/*
 * Each message gets its own temporary MessageBox, run modally until closed.
 */
#include "app/messageboxpresenter.h"

#include "app/messagebox.h"

namespace app {

void MessageBoxPresenter::show(QWidget &owner, const QString &text)
{
    MessageBox(owner, text).exec();
}

} // namespace app
