#pragma once

#include "players/fractionsource.h"

#include <cstdint>
#include <random>

namespace players {

// The fraction that the low 24 bits of `bits` stand for, bits * 2^-24: exact in single
// precision and at most 1 - 2^-24, so it never reaches 1.
float fractionFromBits(std::uint32_t bits);

// The program's generator: a Mersenne Twister, 24 of its bits for each fraction.
class RandomFractions : public FractionSource
{
public:
    // Seeded with the time of day it is made at; the program makes one as the computer window loads.
    RandomFractions();
    // Every distinct time of day, fractions of a second included, gives its own sequence.
    explicit RandomFractions(float secondsSinceMidnight);

    float next() override;

private:
    std::mt19937 m_engine;
};

} // namespace players
