#pragma once

#include "players/fractionsource.h"

namespace players {

// The cell a fraction picks: u * 8 rounded to the nearest whole number, an exact
// half going to the even one. Cells 0 and 8 thus come at half the weight of the others.
int cellFromFraction(float u);

// The next cell drawn from a source.
int drawCell(FractionSource &fractions);

} // namespace players
