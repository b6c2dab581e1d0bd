// A window test sees the kit's controls as a screen reader does, as in the program, which
// installs their accessible view as it starts.
#include "widgets/accessiblecontrols.h"

#include <QCoreApplication>

namespace {

void installForEveryTest()
{
    widgets::installAccessibleControls();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installForEveryTest)
