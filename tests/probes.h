#pragma once

#include "gamecontrols.h"
#include "gamefakes.h"

#include "game/rules/results.h"

#include <QTest>

#include <algorithm>

// Whether the game is decided, read from what a click on the board then does: it only
// reminds. The click goes to a marked cell, where it changes nothing in a game still
// running; the reminder it brings is taken off the record again.
inline bool decided(const QWidget &window, FakeMessages &messages)
{
    const rules::Board marks = board(window);
    const auto marked = std::ranges::find_if(marks, [](rules::Mark mark) { return mark != rules::Mark::None; });
    if (marked == marks.end())
        return false;
    const qsizetype before = messages.shown.size();
    QTest::mouseClick(cell(window, static_cast<int>(marked - marks.begin())), Qt::LeftButton);
    const bool reminded = messages.shown.size() > before && messages.shown.last() == rules::restartReminder();
    if (reminded)
        messages.shown.removeLast();
    return reminded;
}
