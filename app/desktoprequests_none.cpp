/*
 * Defines both desktop requests as no-ops, so callers need no platform check.
 */
#include "app/desktoprequests.h"

namespace app {

void keepOutOfTaskBar(QWidget *) { }

void watchFrameChanges(QObject *, std::function<void(WId)>) { }

} // namespace app
