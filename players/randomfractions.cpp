#include "players/randomfractions.h"

#include <bit>

float fractionFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits & 0xFFFFFFu) * 0x1p-24f;
}

void RandomFractions::seed(float secondsSinceMidnight)
{
    // Every distinct time of day, fractions of a second included, gives its own sequence.
    m_engine.seed(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

float RandomFractions::next()
{
    return fractionFromBits(static_cast<std::uint32_t>(m_engine() >> 8));
}
