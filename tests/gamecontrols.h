#pragma once

#include "boards.h"

#include "widgets/boardcell.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// A window's controls, found by the names the window gives them or by their captions.

template<class Control>
Control *named(const QWidget &window, const QString &name)
{
    // The search goes through all descendants and matches name and class together, so a control of
    // another class under that name counts as missing. The window still owns what is returned.
    Control *control = window.findChild<Control *>(name);
    Q_ASSERT_X(control, "named", qPrintable(name));
    return control;
}

// The label of `window` that shows `text`, or nullptr.
inline QLabel *labelWithText(const QWidget *window, const QString &text)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

inline widgets::BoardCell *cell(const QWidget &window, int index)
{
    return named<widgets::BoardCell>(window, QStringLiteral("lbl(%1)").arg(index));
}

// A click of the left button on the middle of cell `index`.
inline void click(QWidget &window, int index)
{
    QTest::mouseClick(cell(window, index), Qt::LeftButton);
}

// The cells' captions, which are the board.
inline rules::Board board(const QWidget &window)
{
    rules::Board marks{};
    for (int i = 0; i < 9; ++i)
        marks[i] = rules::markFromText(cell(window, i)->text());
    return marks;
}

inline widgets::ValueLabel *crossScore(const QWidget &window)
{
    return named<widgets::ValueLabel>(window, QStringLiteral("lblX"));
}
inline widgets::ValueLabel *circleScore(const QWidget &window)
{
    return named<widgets::ValueLabel>(window, QStringLiteral("lblO"));
}
inline QPushButton *restartButton(const QWidget &window)
{
    return named<QPushButton>(window, QStringLiteral("cmdReiniciar"));
}
inline QPushButton *switchButton(const QWidget &window)
{
    return named<QPushButton>(window, QStringLiteral("Command1"));
}
inline QAction *againItem(const QWidget &window)
{
    return named<QAction>(window, QStringLiteral("mnuAgain"));
}

// "Dificultad baja", "media" and "alta" are levels 1 to 3.
inline QRadioButton *level(const QWidget &window, int number)
{
    return named<QRadioButton>(window, QStringLiteral("Option%1").arg(number));
}

inline QCheckBox *userStarts(const QWidget &window)
{
    return named<QCheckBox>(window, QStringLiteral("Check1"));
}
inline QTimer *replyTimer(const QWidget &window)
{
    return named<QTimer>(window, QStringLiteral("Timer1"));
}
