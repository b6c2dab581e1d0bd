/*
 * Makes fractions below 1 from a Mersenne Twister seeded with the time of day.
 */
#include "players/randomfractions.h"

#include <QTime>

#include <bit>
#include <memory>

namespace players {

namespace {

float secondsSinceMidnight()
{
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace

float fractionFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits & 0xFFFFFFu) * 0x1p-24f;
}

RandomFractions::RandomFractions() : RandomFractions(secondsSinceMidnight()) { }

// The seed is the float's bit pattern, not its whole part, so 1.0 and 1.5 seconds give different
// seeds.
RandomFractions::RandomFractions(float secondsSinceMidnight)
    : m_engine(std::bit_cast<std::uint32_t>(secondsSinceMidnight))
{ }

float RandomFractions::next()
{
    // The shift keeps the upper 24 of the engine's 32 bits.
    return fractionFromBits(static_cast<std::uint32_t>(m_engine() >> 8));
}

std::unique_ptr<FractionSource> programFractions()
{
    return std::make_unique<RandomFractions>();
}

} // namespace players
