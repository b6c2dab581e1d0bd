#pragma once

class QLabel;

namespace app {

// Shows the logo picture in `label`, stretched to the label's rectangle and named for a
// screen reader.
void showLogo(QLabel *label);

} // namespace app
