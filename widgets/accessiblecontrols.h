#pragma once

#include <QAccessible>

class QWidget;

namespace widgets {

// Gives screen readers the kit's own view of its labels, cells, lines and announcer; once is enough.
void installAccessibleControls();

// Screen readers take `widget` for a `role`, not for what its class is; declared before it is shown.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace widgets
