#pragma once

#include "app/programend.h"
#include "game/messages.h"
#include "game/navigator.h"
#include "players/fractionsource.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace game {
class frmUnoVsUno;
}

namespace platform {
class Launcher;
class SystemStore;
} // namespace platform

namespace versus {
class frmVSMaquina;
}

namespace widgets {
class ScreenReader;
}

namespace app {

class frmAbout;

// The window rules: one instance per window class, created the first time it is
// shown, shown modeless and without an owner, brought to the front when shown again.
// The program ends when, after the running handler has returned, no window is open.
class WindowRules : public QObject, public game::Navigator
{
    Q_OBJECT

public:
    // Makes the fraction source of a computer window as it loads.
    using FractionSources = std::function<std::unique_ptr<players::FractionSource>()>;

    // Without `fractionSources` each computer window draws from the program's generator.
    WindowRules(game::Messages &messages, ProgramEnd &programEnd, platform::SystemStore &store,
                platform::Launcher &launcher, const widgets::ScreenReader &screenReader,
                FractionSources fractionSources = {});
    ~WindowRules() override;

    // Shows the one window of class W, creating it first if it is not loaded.
    template<class W>
    W &show()
    {
        W *window = find<W>();
        if (!window) {
            window = create<W>();
            adopt(window);
        }
        present(window);
        return *window;
    }

    void showModeSelection() override;
    void showAbout() override;
    void showTwoPlayer() override;
    void showVersus() override;
    void endProgram() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The loaded window of class W, or nullptr.
    template<class W>
    W *find() const
    {
        const auto it = m_windows.find(typeid(W));
        return it == m_windows.end() ? nullptr : static_cast<W *>(it->second.data());
    }

    // A new window of class W, given what it needs.
    template<class W>
    W *create()
    {
        return new W(*this);
    }
    void adopt(QWidget *window);
    // Moves the window so that the given frame around it is centred on the screen, its title
    // bar kept on it.
    void centre(QWidget *window, QMargins frame);
    // Centres the window again, with its frame, whenever the desktop has framed it anew
    // during its first showing.
    void centreWithNewFrame(QWidget *window);
    void present(QWidget *window);
    void endIfNoWindowIsOpen();
    void forgetIfClosing(QWidget *window);

    game::Messages &m_messages;
    ProgramEnd &m_programEnd;
    platform::SystemStore &m_store;
    platform::Launcher &m_launcher;
    const widgets::ScreenReader &m_screenReader;
    FractionSources m_fractionSources;
    std::unique_ptr<players::FractionSource> m_versusFractions;
    std::unordered_map<std::type_index, QPointer<QWidget>> m_windows;
    // The windows on their first showing, with the frame they were last centred with.
    QHash<QObject *, QMargins> m_placing;
    bool m_ended = false;
};

template<>
frmAbout *WindowRules::create<frmAbout>();
template<>
game::frmUnoVsUno *WindowRules::create<game::frmUnoVsUno>();
template<>
versus::frmVSMaquina *WindowRules::create<versus::frmVSMaquina>();

} // namespace app
