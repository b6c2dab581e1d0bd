#include "widgets/announcer.h"

namespace widgets {

// Qt tells AT-SPI of a notification that is shown, and Orca speaks it as it appears.
void Announcer::tell()
{
    hide();
    show();
}

} // namespace widgets
