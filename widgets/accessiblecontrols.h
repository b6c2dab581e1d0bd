#pragma once

#include <QAccessible>

class QWidget;

namespace widgets {

// Gives screen readers the kit's own view of its labels, cells, lines and notifications. The
// program does it once as it starts, before its first window; Qt keeps a factory only once.
void installAccessibleControls();

// Screen readers take `widget` for a `role`, not for what its class is; declared before it is shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace widgets
