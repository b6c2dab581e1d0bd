#pragma once

#include "players/fractionsource.h"

#include <QList>

// Hands out the fractions that draw the cells a test wrote down, one per draw. Once the
// script has run out it walks the cells 0 to 8 in turn, so no player can spin for ever.
class ScriptedFractions : public players::FractionSource
{
public:
    explicit ScriptedFractions(QList<int> cells = {}) : m_cells(std::move(cells)) { }

    float next() override
    {
        const int scripted = static_cast<int>(m_cells.size());
        const int cell = draws < scripted ? m_cells[draws] : (draws - scripted) % 9;
        ++draws;
        return static_cast<float>(cell) / 8.0f;
    }

    int draws = 0;

private:
    QList<int> m_cells;
};
