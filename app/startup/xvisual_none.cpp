#include "app/startup/xvisual.h"

namespace startup {

// Without X a window takes no visual, and Qt reads no -visual.
bool displayHasVisual(unsigned)
{
    return true;
}

} // namespace startup
