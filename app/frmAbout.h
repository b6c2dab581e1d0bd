#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace game {
class Messages;
}

namespace platform {
class Launcher;
class SystemStore;
} // namespace platform

namespace widgets {
class DrawnLine;
struct LayoutRow;
} // namespace widgets

namespace app {

// The about window: the program's title, version and thanks, and a button that starts the
// system's own information tool.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    frmAbout(game::Messages &messages, platform::SystemStore &store, platform::Launcher &launcher);

    // Esc and the title-bar close button press "OK".
    void reject() override;

private:
    std::vector<widgets::LayoutRow> controlRows() const;
    void load();

    // Looks the system-information tool up in the configuration store and starts it, or tells
    // the user that it is unavailable; the window stays open either way. StartSysInfo and
    // GetKeyValue keep the names, and cmdSysInfo its caption "Info del sisitema...", that the
    // about window has always had, misspelling included.
    void StartSysInfo();

    // Reads value `SubKeyRef` of key `KeyName` below the root key `KeyRoot` into `KeyVal`, one
    // byte one character; true when the key opened and the value was read. A value of no bytes
    // throws std::invalid_argument.
    bool GetKeyValue(std::int32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef, QString &KeyVal);

    std::optional<QString> sysInfoPath();

    game::Messages &m_messages;
    platform::SystemStore &m_store;
    platform::Launcher &m_launcher;
    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;
    QLabel *Label1;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    QLabel *lblDisclaimer;
    std::array<widgets::DrawnLine *, 2> Line1{};
};

} // namespace app
