#pragma once

#include "boards.h"
#include "probes.h"
#include "scriptedfractions.h"
#include "ticks.h"

#include "versus/frmVSMaquina.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <string_view>

// The computer game window, shown, its players drawing the scripted cells.
struct VersusRig
{
    explicit VersusRig(QList<int> draws = {}) : fractions(std::move(draws)) { window.show(); }

    // A restart with "Empieza el usuario" checked: an empty board and no reply pending.
    void userOpens()
    {
        userStarts(window)->setChecked(true);
        restartButton(window)->click();
    }

    FakeMessages messages;
    FakeNavigator navigator;
    FakeScreenReader screenReader;
    ScriptedFractions fractions;
    versus::frmVSMaquina window{navigator, messages, screenReader, fractions};
};

// Writes a board such as "XO.|.X.|..O" into the cells' captions, which are the board.
inline void arrange(versus::frmVSMaquina &window, std::string_view rows)
{
    const rules::Board board = boardFromString(rows);
    for (int i = 0; i < 9; ++i)
        cell(window, i)->setText(text(board[i]));
}

// Delivers the reply timer's tick now; false, and nothing happens, when it is not armed.
inline bool fireTick(versus::frmVSMaquina &window)
{
    return deliverTick(replyTimer(window));
}

// Queues a mouse click on the middle of `widget`, to be handled when events next run.
inline void postClick(QWidget *widget)
{
    const QPointF middle = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(middle);
    QCoreApplication::postEvent(
            widget,
            new QMouseEvent(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
            widget,
            new QMouseEvent(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The moves counted in the running game, read from their one effect: the fallback gives up
// once more than nine are counted. The reading ends that game: it empties the board and
// lets medium moves fill one cell each until one gives up. Nine and more read as 9.
inline int countedMoves(versus::frmVSMaquina &window)
{
    level(window, 2)->setChecked(true);
    int ticks = 1;
    for (; ticks < 10; ++ticks) {
        arrange(window, "...|...|...");
        replyTimer(window)->start();
        fireTick(window);
        if (board(window) == rules::Board{})
            break;
    }
    return 10 - ticks;
}
