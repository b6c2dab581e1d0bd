#pragma once

namespace widgets {

// Gives screen readers the kit's own view of its labels, cells, lines and announcer; once is enough.
void installAccessibleControls();

} // namespace widgets
