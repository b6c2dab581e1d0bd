#pragma once

#include "app/messages.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <typeindex>
#include <unordered_map>

class Launcher;
class SystemStore;

// The window rules: one instance per window class, created the first time it is
// shown, shown modeless and without an owner, brought to the front when shown again.
// The program ends when, after the running handler has returned, no window is open.
class Windows : public QObject
{
    Q_OBJECT

public:
    Windows(Messages &messages, ProgramEnd &programEnd, SystemStore &store, Launcher &launcher);
    ~Windows() override;

    // Shows the one window of class W, creating it first if it is not loaded.
    template <class W>
    W &show()
    {
        W *window = find<W>();
        if (!window) {
            window = new W(*this);
            adopt(window);
        }
        present(window);
        return *window;
    }

    // The loaded window of class W, or nullptr.
    template <class W>
    W *find() const
    {
        const auto it = m_windows.find(typeid(W));
        return it == m_windows.end() ? nullptr : static_cast<W *>(it->second.data());
    }

    Messages &messages() const { return m_messages; }
    // The machine as the about window reaches it.
    SystemStore &store() const { return m_store; }
    Launcher &launcher() const { return m_launcher; }

    // Ends the program at once, whatever windows are open.
    void endProgram();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adopt(QWidget *window);
    // Moves the window so that the given frame around it is centred on the screen.
    void centre(QWidget *window, QMargins frame);
    // Centres the window again, with its frame, whenever the desktop has framed it anew
    // during its first showing.
    void centreWithNewFrame(QWidget *window);
    void present(QWidget *window);
    void endIfNoWindowIsOpen();
    void forgetIfClosing(QWidget *window);

    Messages &m_messages;
    ProgramEnd &m_programEnd;
    SystemStore &m_store;
    Launcher &m_launcher;
    std::unordered_map<std::type_index, QPointer<QWidget>> m_windows;
    // The windows on their first showing, with the frame they were last centred with.
    QHash<QObject *, QMargins> m_placing;
    bool m_ended = false;
};
