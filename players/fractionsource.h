#pragma once

#include <memory>

namespace players {

// A source of random fractions u with 0 <= u < 1, one per draw.
class FractionSource
{
public:
    virtual ~FractionSource() = default;
    virtual float next() = 0;
};

// A new source drawing from the program's own generator, seeded with the time of day.
std::unique_ptr<FractionSource> programFractions();

} // namespace players
