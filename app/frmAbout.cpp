/*
 * Builds the about window from a table of rows and runs its system-information button. The
 * constructor makes the controls, hands them to widgets::place with controlRows, then adds the
 * separator, connects the buttons and writes the version. A click on cmdSysInfo runs StartSysInfo,
 * which asks sysInfoPath for a path, and that reads the store through GetKeyValue. Store text
 * crosses between QString and byte strings by way of bytes and text.
 */
#include "app/frmAbout.h"

#include "app/desktoprequests.h"
#include "game/messages.h"
#include "platform/keyvalue.h"
#include "platform/launcher.h"
#include "resources/pictures.h"
#include "version.h"
#include "widgets/drawnline.h"
#include "widgets/layout.h"
#include "widgets/twips.h"
#include "widgets/wrappingbutton.h"

#include <QLabel>
#include <QPushButton>

#include <exception>
#include <utility>
#include <vector>

namespace app {

namespace {

// Store text is in the ANSI code page, one byte one character; Latin-1 keeps every byte as it is.
std::string bytes(const QString &text)
{
    // A character above U+00FF has no Latin-1 byte and does not survive this.
    return text.toLatin1().toStdString();
}

QString text(const std::string &bytes)
{
    // The length is passed along, so a zero byte within the value does not end the text.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

constexpr widgets::LayoutColors blackOnButton{widgets::systemColor::buttonFace, 0x00000000};

} // namespace

// Only references are kept, so the messages, the store and the launcher must outlive the window.
frmAbout::frmAbout(game::Messages &messages, platform::SystemStore &store, platform::Launcher &launcher)
    : m_messages(messages), m_store(store), m_launcher(launcher)
{
    // Accepting the dialog deletes it too, so it must be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls must exist before controlRows() runs, as its rows copy these pointers.
    cmdOK = new widgets::WrappingButton(QString(), this);
    cmdSysInfo = new widgets::WrappingButton(QString(), this);
    for (QLabel **label : {&Label1, &lblTitle, &lblVersion, &lblDescription, &lblDisclaimer})
        *label = new QLabel(this);
    const widgets::WindowRow window = {"Acerca del autor",
                                       resources::iconOf(resources::WindowIcon::About),
                                       Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                               | Qt::WindowCloseButtonHint | widgets::fixedFrame,
                                       {5730, 3555},
                                       widgets::windowFont(),
                                       widgets::buttonColors};
    widgets::place(this, window, controlRows());
    keepOutOfTaskBar(this);
    // The white line lies under the grey one and shows below it: an etched separator.
    Line1[0] = new widgets::DrawnLine(widgets::twipsPoint(105, 2400), widgets::twipsPoint(5654, 2400), 0x00FFFFFF, 2,
                                      this);
    // Of two siblings the one made later is drawn on top, so the grey line has to come second. At
    // 15 twips to the pixel it starts at 6 pixels, the white one at 7.
    Line1[1] =
            new widgets::DrawnLine(widgets::twipsPoint(90, 2400), widgets::twipsPoint(5654, 2400), 0x00808080, 1, this);
    for (std::size_t i = 0; i < Line1.size(); ++i)
        Line1[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));

    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    cmdOK->setFocus();

    load();
}

// Labels draw their text from the top left and wrap it within their width.
std::vector<widgets::LayoutRow> frmAbout::controlRows() const
{
    using widgets::buttonColors, widgets::topLeft;
    constexpr widgets::CaptionFit wrap = widgets::CaptionFit::Wrap;
    return {
            // control, name, caption, {Left, Top, Width, Height}, font, colours, alignment, fit
            {cmdOK, "cmdOK", "OK", {4245, 2520, 1260, 345}},
            {cmdSysInfo, "cmdSysInfo", "&Info del sisitema...", {4260, 3000, 1245, 465}},
            {Label1,
             "Label1",
             "#",
             {240, 120, 495, 855},
             widgets::layoutFont(QStringLiteral("Times New Roman"), 36),
             buttonColors,
             topLeft,
             wrap},
            {lblTitle,
             "lblTitle",
             "Quenvex Bolmira",
             {1080, 240, 3885, 480},
             std::nullopt,
             blackOnButton,
             topLeft,
             wrap},
            {lblVersion,
             "lblVersion",
             "Versión auto displayed",
             {1050, 780, 3885, 225},
             std::nullopt,
             buttonColors,
             topLeft,
             wrap},
            {lblDescription,
             "lblDescription",
             "Muchas gracias por usar este programa. Para más información, ayuda, "
             "trucos y más visite www.quenvex.com",
             {1050, 1125, 3885, 1170},
             std::nullopt,
             blackOnButton,
             topLeft,
             wrap},
            {lblDisclaimer,
             "lblDisclaimer",
             "Advertencia: copia prohibida sin permiso.",
             {255, 2625, 3870, 825},
             std::nullopt,
             blackOnButton,
             topLeft,
             wrap},
    };
}

void frmAbout::load()
{
    // Replaces the caption from the row table and leaves the revision out: 1, 4 and 2 would show
    // as "Versión 1.4".
    lblVersion->setText(QStringLiteral("Versión %1.%2").arg(version::major).arg(version::minor));
}

void frmAbout::reject()
{
    // The click leads to accept(), so the dialog ends as accepted on this way out too.
    cmdOK->click();
}

void frmAbout::StartSysInfo()
{
    // Every failure on the way, a value of no bytes included, ends in the one message.
    try {
        // No path and a start that returns false both fall through to the message, as an exception
        // does.
        const std::optional<QString> path = sysInfoPath();
        if (path && m_launcher.start(bytes(*path)))
            return;
    } catch (const std::exception &) { }
    m_messages.show(*this, QStringLiteral("System Information Is Unavailable At This Time"));
    // The closed message leaves the focus to the game window below, not to this window,
    // which it was shown over.
    activateWindow();
}

// Tries two places in turn. The first value is taken as the tool's whole path. The second is taken
// as a folder and gets the file name added, so C:\Tools becomes C:\Tools\MSINFO32.EXE, which is
// returned only if it is an ordinary file.
std::optional<QString> frmAbout::sysInfoPath()
{
    QString path;
    if (GetKeyValue(platform::store::localMachine, QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)"),
                    QStringLiteral("PATH"), path))
        return path;
    if (!GetKeyValue(platform::store::localMachine, QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools Location)"),
                     QStringLiteral("MSINFO"), path))
        return std::nullopt;
    const QString candidate = path + QStringLiteral(R"(\MSINFO32.EXE)");
    if (!m_launcher.isOrdinaryFile(bytes(candidate)))
        return std::nullopt;
    return candidate;
}

bool frmAbout::GetKeyValue(std::int32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef, QString &KeyVal)
{
    // KeyVal's present text goes in as the starting value, and whatever the read leaves comes
    // back, even when it returns false. If the read throws, KeyVal stays as it was.
    std::string value = bytes(KeyVal);
    const bool read = platform::readKeyValue(m_store, KeyRoot, bytes(KeyName), bytes(SubKeyRef), value);
    KeyVal = text(value);
    return read;
}

} // namespace app
