#pragma once

#include "game/rules/board.h"

#include <QString>

namespace rules {

// The message that announces a win of `winner` (Mark::Cross or Mark::Circle).
QString winMessage(Mark winner);

// The message for a click on the board of a decided game.
QString restartReminder();

// A score caption after one more win: blank reads as 0, the sum is written back
// in its shortest decimal form ("1", "2", ... "10").
QString addPoint(const QString &caption);

} // namespace rules
