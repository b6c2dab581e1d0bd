/*
 * Answers from Qt's accessibility state, asked afresh at each call.
 */
#include "widgets/qtscreenreader.h"

#include <QAccessible>

namespace widgets {

bool QtScreenReader::isListening() const
{
    return QAccessible::isActive();
}

} // namespace widgets
