#pragma once

// Gives screen readers the kit's own view of its labels, cells, lines and announcer; once is enough.
void installAccessibleControls();
