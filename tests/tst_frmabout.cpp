/*
 * Tests the About window, above all its system information button, which looks up a program's path
 * in a store and starts it. TestRig supplies a store and a launcher that the tests fill
 * beforehand, and that record which keys were opened, which files were tested and what was
 * started. The lookup goes to the first key and turns to the second only if the first yields no
 * usable value; a failure at the end shows one message. Other tests cover the focus, the ways of
 * closing, and the window's fixed shape and drawn separator.
 */
#include "app/frmAbout.h"
#include "testrig.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace std::string_literals;

namespace {

using Lookup = std::optional<FakeStore::Value>;
using Paths = std::vector<std::string>;

const std::string firstKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
// Under this key the value is a folder, to which the program's file name is added; under the first
// key it is the whole path of the program.
const std::string secondKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

Lookup text(const std::string &bytes)
{
    // The terminating zero is part of the stored bytes, so even an empty text is one byte long.
    return FakeStore::Value{platform::store::typeString, bytes + '\0'};
}

Lookup raw(std::uint32_t type, const std::string &bytes)
{
    // Stores the bytes as given, without a terminator, for values that are no proper text.
    return FakeStore::Value{type, bytes};
}

// What the store holds under the two keys and which paths the launcher knows, then what the
// window opens, tests and starts.
struct SystemInformationCase
{
    // Without a value here, nothing is set in the store and the lookup finds it missing.
    Lookup first{};
    Lookup second{};
    // Files the launcher reports as present. They are kept apart from the programs it agrees to
    // start, so a row can have one without the other.
    Paths files{};
    Paths programs{};
    Paths keysOpened{};
    Paths tested{};
    // Left empty, this also means that the unavailable message is expected.
    Paths started{};
};

} // namespace

// Lets the struct travel as a test column. The macro specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(SystemInformationCase)

class AboutWindowTest : public QObject
{
    Q_OBJECT

private:
    static QPushButton *button(app::frmAbout &window, const char *name)
    {
        return window.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void systemInformationStartsAsFound_data()
    {
        QTest::addColumn<SystemInformationCase>("given");

        const std::string tool = R"(C:\Tools\info.exe)";
        const std::string folder = R"(C:\Archivos de programa\Msinfo)";
        // The path the window must build from the folder: C:\Archivos de
        // programa\Msinfo\MSINFO32.EXE.
        const std::string candidate = folder + R"(\MSINFO32.EXE)";
        const std::string blanks = R"(C:\Program Files\Common Files\msinfo32.exe)";
        // The byte f3 followed by "n" is not valid UTF-8, so a path decoded and encoded again on
        // the way would no longer match. The escape ends at "n", which is no hex digit.
        const std::string ansi = "C:\\Programaci\xf3n\\info.exe";
        const Paths both{firstKey, secondKey};
        const Paths firstOnly{firstKey};

        // Both lookups would succeed here. Only the first key may be opened, and its path is
        // started without a file test.
        QTest::newRow("the first lookup's program starts, untested, whatever the second holds")
                << SystemInformationCase{.first = text(tool),
                                         .second = text(folder),
                                         .files = {candidate},
                                         .programs = {tool, candidate},
                                         .keysOpened = firstOnly,
                                         .started = {tool}};
        QTest::newRow("the second lookup's folder holding the program file starts it")
                << SystemInformationCase{.second = text(folder),
                                         .files = {candidate},
                                         .programs = {candidate},
                                         .keysOpened = both,
                                         .tested = {candidate},
                                         .started = {candidate}};
        // The launcher would start the candidate, but it is not among the files, so the test for
        // it must stop the start.
        QTest::newRow("the second lookup's folder without an ordinary program file fails") << SystemInformationCase{
                .second = text(folder), .programs = {candidate}, .keysOpened = both, .tested = {candidate}};
        QTest::newRow("neither lookup fails") << SystemInformationCase{.keysOpened = both};
        // A value that is found but empty ends the search, although the second key could supply a
        // program that starts.
        QTest::newRow("an empty first value fails without the second lookup")
                << SystemInformationCase{.first = text(""),
                                         .second = text(folder),
                                         .files = {candidate},
                                         .programs = {candidate},
                                         .keysOpened = firstOnly};
        QTest::newRow("a first value of another type leaves no path and fails")
                << SystemInformationCase{.first = raw(platform::store::typeBinary, "\x01\x02"),
                                         .second = text(folder),
                                         .files = {candidate},
                                         .programs = {candidate},
                                         .keysOpened = firstOnly};
        // With its terminator this text is 1025 bytes long. Unlike the empty value, it sends the
        // search on to the second key.
        QTest::newRow("a first value longer than the buffer counts as missing")
                << SystemInformationCase{.first = text(std::string(1024, 'a')),
                                         .second = text(folder),
                                         .files = {candidate},
                                         .programs = {candidate},
                                         .keysOpened = both,
                                         .tested = {candidate},
                                         .started = {candidate}};
        // No bytes at all, not even the terminator that an empty text has; the outcome has to be
        // the same.
        QTest::newRow("a first value of no bytes fails without the second lookup")
                << SystemInformationCase{.first = raw(platform::store::typeString, ""),
                                         .second = text(folder),
                                         .files = {candidate},
                                         .programs = {candidate},
                                         .keysOpened = firstOnly};
        QTest::newRow("a second value of no bytes fails")
                << SystemInformationCase{.second = raw(platform::store::typeString, ""), .keysOpened = both};
        // Windows can try an unquoted path with blanks piece by piece, beginning with C:\Program.
        // Both shorter names would start here, so the row fails if one of them is chosen.
        QTest::newRow("a path with blanks starts exactly the file it names")
                << SystemInformationCase{.first = text(blanks),
                                         .programs = {blanks, R"(C:\Program.exe)", R"(C:\Program)"},
                                         .keysOpened = firstOnly,
                                         .started = {blanks}};
        QTest::newRow("a path in the ANSI code page starts byte for byte") << SystemInformationCase{
                .first = text(ansi), .programs = {ansi}, .keysOpened = firstOnly, .started = {ansi}};
        // The tool is not among the programs, so its start is refused. That is final: the second
        // key is not tried, though its program would start.
        QTest::newRow("a start the system refuses fails") << SystemInformationCase{.first = text(tool),
                                                                                   .second = text(folder),
                                                                                   .files = {candidate},
                                                                                   .programs = {candidate},
                                                                                   .keysOpened = firstOnly};
    }

    void systemInformationStartsAsFound()
    {
        QFETCH(SystemInformationCase, given);
        TestRig rig;
        if (given.first)
            rig.store.set(firstKey, "PATH", given.first->type, given.first->bytes);
        if (given.second)
            rig.store.set(secondKey, "MSINFO", given.second->type, given.second->bytes);
        rig.launcher.files.insert(given.files.begin(), given.files.end());
        rig.launcher.programs.insert(given.programs.begin(), given.programs.end());

        button(rig.windows.show<app::frmAbout>(), "cmdSysInfo")->click();

        QCOMPARE(rig.store.opened, given.keysOpened);
        // The expected list has one entry for each key opened, so every opening must ask for the
        // same access.
        QCOMPARE(rig.store.accessAsked, std::vector<std::uint32_t>(given.keysOpened.size(), 0x20019));
        // Holds for the failing rows as well: a key has to be closed on each way out.
        QVERIFY(rig.store.allKeysClosed());
        QCOMPARE(rig.launcher.tested, given.tested);
        QCOMPARE(rig.launcher.started, given.started);
        // Exactly one message if nothing was started, and none after a successful start.
        QCOMPARE(rig.messages.shown, given.started.empty() ? QStringList{unavailable} : QStringList{});
    }

    // The window reads a number as "&h" and its hex digits, most significant first, and takes that for the path.
    void aNumberValueReadsAsHexDigitsMostSignificantFirst()
    {
        TestRig rig;
        // The number 0x105, stored with its lowest byte first. The s suffix keeps the zero bytes,
        // at which a plain C string would end. The expected path has six digits after "&h", not
        // eight.
        rig.store.set(firstKey, "PATH", platform::store::typeNumber, "\x05\x01\x00\x00"s);
        rig.launcher.programs.insert("&h000105");

        button(rig.windows.show<app::frmAbout>(), "cmdSysInfo")->click();

        QCOMPARE(rig.launcher.started, Paths{"&h000105"});
        QVERIFY(rig.messages.shown.isEmpty());
    }

    void aRefusedStartLeavesTheWindowOpenAndUsable()
    {
        TestRig rig;
        rig.store.set(firstKey, "PATH", platform::store::typeString, "C:\\Tools\\gone.exe\0"s);
        // A QPointer turns null when its object is deleted, so the checks below also notice a
        // window that has gone.
        QPointer<app::frmAbout> window = &rig.windows.show<app::frmAbout>();

        button(*window, "cmdSysInfo")->click();
        // Lets a close that was only queued take effect before the window is checked.
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
        // Now the same path can be started, so the second click shows that the failure left the
        // button working.
        rig.launcher.programs.insert("C:\\Tools\\gone.exe");
        button(*window, "cmdSysInfo")->click();

        // Still the one message from the first click.
        QCOMPARE(rig.messages.shown, QStringList{unavailable});
        QCOMPARE(rig.launcher.started, Paths{"C:\\Tools\\gone.exe"});
        QVERIFY(window && window->isVisible());
        QCOMPARE(rig.programEnd.ends, 0);
    }

    // The closed message would leave the focus to the window below, which the message was shown over.
    void theWindowTakesTheFocusBackAfterTheUnavailableMessage()
    {
        TestRig rig;
        // Shown first, so that it lies below the About window and can take the activation from it.
        auto &game = rig.windows.show<game::frmUnoVsUno>();
        auto &about = rig.windows.show<app::frmAbout>();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // While the message is open, the focus moves to the game window, as the desktop moves it
        // when the message closes.
        rig.messages.onShow = [&](const QString &) {
            game.activateWindow();
            // Waits until the game window really is active. Otherwise the check at the end could
            // pass without the focus ever having left.
            QTRY_COMPARE(QApplication::activeWindow(), &game);
        };

        button(about, "cmdSysInfo")->click();

        QCOMPARE(rig.messages.shown, QStringList{unavailable});
        QTRY_COMPARE(QApplication::activeWindow(), &about);
    }

    void eachLoadShowsTheVersion()
    {
        TestRig rig;
        for (int load = 0; load < 2; ++load) {
            QPointer<app::frmAbout> window = &rig.windows.show<app::frmAbout>();
            QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Versión 1.3"));
            button(*window, "cmdOK")->click();
            // The window is deleted after OK. Waiting for that makes sure that the second pass
            // tests a newly made window.
            QTRY_VERIFY(window.isNull());
        }
    }

    void everyWayOfClosingGoesThroughOK_data()
    {
        QTest::addColumn<QString>("focus");
        // 0 stands for no key: that row closes the window itself, as the title bar does.
        QTest::addColumn<int>("key");
        QTest::newRow("Esc with the focus on OK") << "cmdOK" << int(Qt::Key_Escape);
        QTest::newRow("Esc with the focus on the other button") << "cmdSysInfo" << int(Qt::Key_Escape);
        QTest::newRow("Enter with the focus on OK") << "cmdOK" << int(Qt::Key_Return);
        QTest::newRow("the title-bar close button") << "cmdOK" << 0;
    }

    void everyWayOfClosingGoesThroughOK()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        TestRig rig;
        QPointer<app::frmAbout> window = &rig.windows.show<app::frmAbout>();
        // Counts the presses of OK, including those the window makes itself when it is closed in
        // another way.
        QSignalSpy okPressed(button(*window, "cmdOK"), &QPushButton::clicked);
        QPushButton *focused = button(*window, focus.toLatin1().constData());
        focused->setFocus();

        if (key)
            QTest::keyClick(focused, Qt::Key(key));
        else
            window->close();

        // Exactly one: closing by way of OK must not press the button a second time.
        QCOMPARE(okPressed.count(), 1);
        QTRY_VERIFY(window.isNull());
        QVERIFY(rig.messages.shown.isEmpty());
    }

    void enterOnTheOtherButtonPressesIt()
    {
        TestRig rig;
        QPointer<app::frmAbout> window = &rig.windows.show<app::frmAbout>();
        QPushButton *sysInfo = button(*window, "cmdSysInfo");
        sysInfo->setFocus();
        QTest::keyClick(sysInfo, Qt::Key_Return);
        // The store is empty, so the lookup fails, and its message proves that Enter pressed this
        // button and not OK.
        QCOMPARE(rig.messages.shown, QStringList{unavailable});
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
    }

    void theWindowIsAFixedToolWindowWithOKFocusedFirst()
    {
        TestRig rig;
        app::frmAbout &window = rig.windows.show<app::frmAbout>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Acerca del autor"));
        QCOMPARE(window.size(), QSize(382, 237));
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        // The flags hold the window type and the hints together; the mask leaves the type alone
        // for the comparison.
        QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.focusWidget(), button(window, "cmdOK"));
        // The next widget in the chain is where Tab goes from OK.
        QCOMPARE(button(window, "cmdOK")->nextInFocusChain(), button(window, "cmdSysInfo"));
    }

    void theSeparatorIsAGreyLineAboveAWhiteOne()
    {
        TestRig rig;
        const QImage image = rig.windows.show<app::frmAbout>().grab().toImage();
        // Line1 runs along y = 2400 twips = 160 px, the grey from x = 6 px and the white from x = 7 px.
        QCOMPARE(image.pixelColor(6, 160), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(200, 160), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(200, 161), QColor(Qt::white));
        // The rows just above and below are not white, so the white line is one pixel thick and
        // lies directly under the grey one.
        QVERIFY(image.pixelColor(200, 159) != QColor(Qt::white));
        QVERIFY(image.pixelColor(200, 162) != QColor(Qt::white));
        // Both end at x = 5654 twips, 376.9 px rounded to 377: their last pixel is the one before.
        QCOMPARE(image.pixelColor(376, 160), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(376, 161), QColor(Qt::white));
        // Just past the end, the pixel must equal the one in the same column a few rows below the
        // separator, so neither line runs on.
        QCOMPARE(image.pixelColor(377, 160), image.pixelColor(377, 170));
        QCOMPARE(image.pixelColor(377, 161), image.pixelColor(377, 170));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "tst_frmabout.moc"
