#pragma once

#include "boards.h"
#include "gamefakes.h"
#include "scriptedfractions.h"

#include "game/controls.h"
#include "versus/frmVSMaquina.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string_view>

// The computer game window, shown, its players drawing the scripted cells.
struct VersusRig {
    explicit VersusRig(QList<int> draws = {})
        : fractions(std::move(draws))
    {
        window.show();
    }

    // A restart with "Empieza el usuario" checked: an empty board and no reply pending.
    void userOpens()
    {
        window.userStarts()->setChecked(true);
        window.restartButton()->click();
    }

    FakeMessages messages;
    FakeNavigator navigator;
    ScriptedFractions fractions;
    frmVSMaquina window{navigator, messages, fractions};
};

// Writes a board such as "XO.|.X.|..O" into the cells' captions, which are the board.
inline void arrange(frmVSMaquina &window, std::string_view rows)
{
    const Board board = boardFromString(rows);
    for (int i = 0; i < 9; ++i)
        window.cell(i)->setText(text(board[i]));
}

// Delivers the tick that Qt would deliver to an armed timer; false when it is not armed.
inline bool fireTick(frmVSMaquina &window)
{
    if (!window.replyTimer()->isActive())
        return false;
    return QMetaObject::invokeMethod(window.replyTimer(), "timeout", Qt::DirectConnection);
}

inline void click(frmVSMaquina &window, int cell)
{
    QTest::mouseClick(window.cell(cell), Qt::LeftButton);
}

// Queues a mouse click on the middle of `widget`, to be handled when events next run.
inline void postClick(QWidget *widget)
{
    const QPointF middle = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(middle);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, middle, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}
