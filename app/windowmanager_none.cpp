/*
 * Does nothing for either request, so callers need no platform check.
 */
#include "app/windowmanager.h"

void keepOutOfTaskBar(QWidget *)
{
}

void watchFrameChanges(QObject *, std::function<void(WId)>)
{
}
