#pragma once

#include "game/messages.h"
#include "game/navigator.h"
#include "widgets/screenreader.h"

#include <QStringList>

#include <functional>

// Records every message and acts as if OK was pressed at once. `onShow` runs while
// the "box" is open, so a test can look at the window at that moment.
class FakeMessages : public game::Messages
{
public:
    void show(QWidget &, const QString &text) override
    {
        shown.append(text);
        if (onShow)
            onShow(text);
    }

    QStringList shown;
    std::function<void(const QString &)> onShow;
};

// Records what a window asked for: "modes", "about", "two-player", "versus" or "end".
class FakeNavigator : public game::Navigator
{
public:
    void showModeSelection() override { asked.append(QStringLiteral("modes")); }
    void showAbout() override { asked.append(QStringLiteral("about")); }
    void showTwoPlayer() override { asked.append(QStringLiteral("two-player")); }
    void showVersus() override { asked.append(QStringLiteral("versus")); }
    void endProgram() override { asked.append(QStringLiteral("end")); }

    QStringList asked;
};

// A screen reader that listens, or not, as the test says.
class FakeScreenReader : public widgets::ScreenReader
{
public:
    bool isListening() const override { return listening; }

    bool listening = true;
};
