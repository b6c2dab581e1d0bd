/*
 * Drives the about window against fakes and compares what they recorded: the keys opened, the
 * files tested, the programs started and the messages shown. A test fills the store and launcher
 * of its own TestRig, shows the window through it, presses a button and reads the recordings, so
 * nothing carries over from one test to the next. The data-driven test fixes the search for a
 * program: a path under the first key, otherwise a folder under the second joined to a file name,
 * otherwise a message. The others cover the window's life, its ways of closing, its focus order
 * and its drawing.
 */
#include "app/frmAbout.h"
#include "fakes.h"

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
const std::string secondKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Adds the terminator a stored string carries, so text("") is one byte long, unlike
// raw(store::typeString, ""), which holds no bytes at all.
Lookup text(const std::string &bytes)
{
    return FakeStore::Value{store::typeString, bytes + '\0'};
}

Lookup raw(std::uint32_t type, const std::string &bytes)
{
    return FakeStore::Value{type, bytes};
}

} // namespace

// QTest::addColumn() and QFETCH need both types known to the meta-type system, and the macro must
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(Paths)

class AboutWindowTest : public QObject
{
    Q_OBJECT

private:
    static QPushButton *button(frmAbout &window, const char *name)
    {
        return window.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void systemInformationStartsAsFound_data()
    {
        // An empty Lookup leaves the key out of the store. The launcher finds the paths in files
        // and agrees to start those in programs; the last three columns are the calls expected, in
        // order.
        QTest::addColumn<Lookup>("first");
        QTest::addColumn<Lookup>("second");
        QTest::addColumn<Paths>("files");
        QTest::addColumn<Paths>("programs");
        QTest::addColumn<Paths>("keysOpened");
        QTest::addColumn<Paths>("tested");
        QTest::addColumn<Paths>("started");

        const std::string tool = R"(C:\Tools\info.exe)";
        const std::string folder = R"(C:\Archivos de programa\Msinfo)";
        const std::string candidate = folder + R"(\MSINFO32.EXE)";
        const std::string blanks = R"(C:\Program Files\Common Files\msinfo32.exe)";
        const std::string ansi = "C:\\Programaci\xf3n\\info.exe";
        const Paths both{firstKey, secondKey};
        const Paths firstOnly{firstKey};
        const Paths none;

        // A path from the first key is started without asking whether the file exists, so tested
        // stays empty. The second key is not even opened, although its folder would lead to a
        // program that can start.
        QTest::newRow("the first lookup's program starts, untested, whatever the second holds")
            << text(tool) << text(folder) << Paths{candidate} << Paths{tool, candidate} << firstOnly << none
            << Paths{tool};
        QTest::newRow("the second lookup's folder holding the program file starts it")
            << Lookup() << text(folder) << Paths{candidate} << Paths{candidate} << both << Paths{candidate}
            << Paths{candidate};
        QTest::newRow("the second lookup's folder without an ordinary program file fails")
            << Lookup() << text(folder) << none << Paths{candidate} << both << Paths{candidate} << none;
        QTest::newRow("neither lookup fails") << Lookup() << Lookup() << none << none << both << none << none;
        // The lone terminator decodes to an empty path, yet the lookup counts as found. The search
        // therefore ends here instead of falling back to the second key.
        QTest::newRow("an empty first value fails without the second lookup")
            << text("") << text(folder) << Paths{candidate} << Paths{candidate} << firstOnly << none << none;
        QTest::newRow("a first value of another type leaves no path and fails")
            << raw(store::typeBinary, "\x01\x02") << text(folder) << Paths{candidate} << Paths{candidate}
            << firstOnly << none << none;
        // 1024 letters and the terminator make 1025 bytes, one more than fits. Unlike an empty
        // value, this failure lets the search go on to the second key.
        QTest::newRow("a first value longer than the buffer counts as missing")
            << text(std::string(1024, 'a')) << text(folder) << Paths{candidate} << Paths{candidate} << both
            << Paths{candidate} << Paths{candidate};
        QTest::newRow("a first value of no bytes fails without the second lookup")
            << raw(store::typeString, "") << text(folder) << Paths{candidate} << Paths{candidate} << firstOnly
            << none << none;
        QTest::newRow("a second value of no bytes fails")
            << Lookup() << raw(store::typeString, "") << none << none << both << none << none;
        // The launcher would also accept C:\Program.exe and C:\Program, which Windows tries when
        // it splits an unquoted command line at its blanks. Starting only the full path shows that
        // it is passed on as one name.
        QTest::newRow("a path with blanks starts exactly the file it names")
            << text(blanks) << Lookup() << none << Paths{blanks, R"(C:\Program.exe)", R"(C:\Program)"} << firstOnly
            << none << Paths{blanks};
        // The byte F3 would become two bytes in UTF-8, so a conversion on the way to the launcher
        // would make the path miss its entry in programs.
        QTest::newRow("a path in the ANSI code page starts byte for byte")
            << text(ansi) << Lookup() << none << Paths{ansi} << firstOnly << none << Paths{ansi};
        // The first path is missing from programs, so its start fails. The second key stays
        // unopened, because a refused start is not a failed lookup.
        QTest::newRow("a start the system refuses fails")
            << text(tool) << text(folder) << Paths{candidate} << Paths{candidate} << firstOnly << none << none;
    }

    void systemInformationStartsAsFound()
    {
        QFETCH(Lookup, first);
        QFETCH(Lookup, second);
        QFETCH(Paths, files);
        QFETCH(Paths, programs);
        QFETCH(Paths, keysOpened);
        QFETCH(Paths, tested);
        QFETCH(Paths, started);

        TestRig rig;
        if (first)
            rig.store.set(firstKey, "PATH", first->type, first->bytes);
        if (second)
            rig.store.set(secondKey, "MSINFO", second->type, second->bytes);
        rig.launcher.files.insert(files.begin(), files.end());
        rig.launcher.programs.insert(programs.begin(), programs.end());

        // The comparisons follow with no event loop in between, so the lookups, the start and the
        // message must all finish within click().
        button(rig.windows.show<frmAbout>(), "cmdSysInfo")->click();

        QCOMPARE(rig.store.opened, keysOpened);
        QCOMPARE(rig.store.accessAsked, std::vector<std::uint32_t>(keysOpened.size(), 0x20019));
        QVERIFY(rig.store.allKeysClosed());
        QCOMPARE(rig.launcher.tested, tested);
        QCOMPARE(rig.launcher.started, started);
        QCOMPARE(rig.messages.shown, started.empty() ? QStringList{unavailable} : QStringList{});
    }

    // The window reads a number as "&h" and its hex digits, most significant first, and takes that for the path.
    void aNumberValueReadsAsHexDigitsMostSignificantFirst()
    {
        TestRig rig;
        // The s suffix keeps the zeros in the literal. One trailing zero byte is dropped like a
        // terminator, leaving 05 01 00; read backwards this gives 00, 01, 05, hence six digits and
        // not eight.
        rig.store.set(firstKey, "PATH", store::typeNumber, "\x05\x01\x00\x00"s);
        rig.launcher.programs.insert("&h000105");

        button(rig.windows.show<frmAbout>(), "cmdSysInfo")->click();

        QCOMPARE(rig.launcher.started, Paths{"&h000105"});
        QVERIFY(rig.messages.shown.isEmpty());
    }

    void aRefusedStartLeavesTheWindowOpenAndUsable()
    {
        TestRig rig;
        rig.store.set(firstKey, "PATH", store::typeString, "C:\\Tools\\gone.exe\0"s);
        // QPointer turns null when the window is destroyed, so the later checks can ask about it
        // without touching freed memory.
        QPointer<frmAbout> window = &rig.windows.show<frmAbout>();

        button(*window, "cmdSysInfo")->click();
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
        // The same window is pressed again once the launcher accepts the path. One message and one
        // start in total show that the first failure left nothing behind.
        rig.launcher.programs.insert("C:\\Tools\\gone.exe");
        button(*window, "cmdSysInfo")->click();

        QCOMPARE(rig.messages.shown, QStringList{unavailable});
        QCOMPARE(rig.launcher.started, Paths{"C:\\Tools\\gone.exe"});
        QVERIFY(window && window->isVisible());
        QCOMPARE(rig.programEnd.ends, 0);
    }

    void eachLoadShowsTheVersion()
    {
        TestRig rig;
        for (int load = 0; load < 2; ++load) {
            QPointer<frmAbout> window = &rig.windows.show<frmAbout>();
            QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Versión 1.3"));
            button(*window, "cmdOK")->click();
            // Waits until the window is destroyed and not just hidden, so that the second pass
            // loads a new one and its version text has to be set again.
            QTRY_VERIFY(window.isNull());
        }
    }

    void everyWayOfClosingGoesThroughOK_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Esc with the focus on OK") << "cmdOK" << int(Qt::Key_Escape);
        QTest::newRow("Esc with the focus on the other button") << "cmdSysInfo" << int(Qt::Key_Escape);
        QTest::newRow("Enter with the focus on OK") << "cmdOK" << int(Qt::Key_Return);
        // A key of 0 means that no key is pressed and close() is called instead.
        QTest::newRow("the title-bar close button") << "cmdOK" << 0;
    }

    void everyWayOfClosingGoesThroughOK()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        TestRig rig;
        QPointer<frmAbout> window = &rig.windows.show<frmAbout>();
        QSignalSpy okPressed(button(*window, "cmdOK"), &QPushButton::clicked);
        QPushButton *focused = button(*window, focus.toLatin1().constData());
        focused->setFocus();

        if (key)
            QTest::keyClick(focused, Qt::Key(key));
        else
            window->close();

        // Exactly one click: closing has to pass through cmdOK, and the close which that click
        // brings about must not press it again.
        QCOMPARE(okPressed.count(), 1);
        QTRY_VERIFY(window.isNull());
        QVERIFY(rig.messages.shown.isEmpty());
    }

    void enterOnTheOtherButtonPressesIt()
    {
        TestRig rig;
        QPointer<frmAbout> window = &rig.windows.show<frmAbout>();
        QPushButton *sysInfo = button(*window, "cmdSysInfo");
        sysInfo->setFocus();
        QTest::keyClick(sysInfo, Qt::Key_Return);
        // The store is empty, so pressing cmdSysInfo ends in this message. It tells which button
        // took Enter, since cmdOK would have closed the window instead.
        QCOMPARE(rig.messages.shown, QStringList{unavailable});
        QCoreApplication::processEvents();
        QVERIFY(window && window->isVisible());
    }

    void theWindowIsAFixedToolWindowWithOKFocusedFirst()
    {
        TestRig rig;
        frmAbout &window = rig.windows.show<frmAbout>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Acerca del autor"));
        QCOMPARE(window.size(), QSize(382, 237));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // A window's focusWidget() names the child that holds or will get the focus, even while
        // the window is not active.
        QCOMPARE(window.focusWidget(), button(window, "cmdOK"));
        QCOMPARE(button(window, "cmdOK")->nextInFocusChain(), button(window, "cmdSysInfo"));
    }

    void theSeparatorIsAGreyLineAboveAWhiteOne()
    {
        TestRig rig;
        const QImage image = rig.windows.show<frmAbout>().grab().toImage();
        // Line1 runs along y = 2400 twips = 160 px, the grey from x = 6 px and the white from x = 7 px.
        QCOMPARE(image.pixelColor(6, 160), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(200, 160), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(200, 161), QColor(Qt::white));
        QVERIFY(image.pixelColor(200, 159) != QColor(Qt::white));
        // With y = 160 grey and y = 162 not white, the white line is exactly one pixel high.
        QVERIFY(image.pixelColor(200, 162) != QColor(Qt::white));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "tst_frmabout.moc"
