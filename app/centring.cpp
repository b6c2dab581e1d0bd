/*
 * Centres a frame in a rectangle, then holds its left and top edges within it.
 */
#include "app/centring.h"

#include <algorithm>

namespace app {

QPoint centredIn(QSize frame, const QRect &available)
{
    QRect centred(QPoint(), frame);
    centred.moveCenter(available.center());
    return {std::max(centred.left(), available.left()), std::max(centred.top(), available.top())};
}

} // namespace app
