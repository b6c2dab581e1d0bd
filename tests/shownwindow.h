#pragma once

#include <QApplication>
#include <QWidget>

// The window of class W that is on the screen, or nullptr.
template<class W>
W *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *shown = qobject_cast<W *>(window); shown && shown->isVisible())
            return shown;
    }
    return nullptr;
}
