#pragma once

namespace players {

// A source of random fractions u with 0 <= u < 1, one per draw.
class FractionSource
{
public:
    virtual ~FractionSource() = default;
    virtual float next() = 0;
};

} // namespace players
