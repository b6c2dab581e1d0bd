#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace app {

// The top-left corner that centres a frame of `frame` in `available`. A frame larger than
// that area keeps its top-left corner, and so its title bar, inside it, where the user can
// still take hold of the window.
QPoint centredIn(QSize frame, const QRect &available);

} // namespace app
