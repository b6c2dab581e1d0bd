#include "players/celldraw.h"

#include <cmath>

namespace players {

int cellFromFraction(float u)
{
    // Multiplying by 8 is exact in single precision; lrint rounds halves to even.
    return static_cast<int>(std::lrint(u * 8.0f));
}

int drawCell(FractionSource &fractions)
{
    return cellFromFraction(fractions.next());
}

} // namespace players
