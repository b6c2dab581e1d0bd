#pragma once

// Gives screen readers the kit's own view of its labels, cells and lines; once is enough.
void installAccessibleControls();
