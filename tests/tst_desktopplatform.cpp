/*
 * Checks the launcher that starts a desktop tool and the store that answers a key lookup with the
 * path of an installed one. The tests use real files: each builds temporary folders, fills them
 * with small shell scripts or plain files, and looks at what the launcher or the store makes of
 * them. Store tests point PATH at those folders first, so the tools installed on the machine have
 * no say. PATH and the current folder belong to the whole process, so a test that changes one has
 * to put it back before the next test runs.
 */
#include "platform/desktopstore.h"
#include "platform/keyvalue.h"
#include "platform/nativelauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/wait.h>

using namespace platform;
using namespace std::string_literals;

namespace {

const std::string msinfoKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";

// Writes an executable shell script at `path`.
void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    // Closed before anyone runs it: closing writes out the buffered text, and Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Sets PATH for one test and puts it back afterwards.
class SearchPath
{
public:
    // The old value is saved in the initializer, before the body overwrites it. The object needs a
    // name in the test, since a temporary would restore PATH before the lookup.
    explicit SearchPath(const QByteArray &path) : m_saved(qgetenv("PATH")) { qputenv("PATH", path); }
    ~SearchPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

class DesktopPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void theLauncherStartsExactlyThePathWithBlanksAndNoArguments()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("with blank")));
        const QString program = dir.filePath(QStringLiteral("with blank/tool"));
        // The script records its argument count and the path it was started by, next to itself. A
        // correct start leaves "0 " followed by the full path, blank included.
        writeScript(program, "echo \"$# $0\" > \"$(dirname \"$0\")/ran\"\n");
        // Split at the blank, the path would name this program instead.
        writeScript(dir.filePath(QStringLiteral("with")), "touch \"$(dirname \"$0\")/split\"\n");

        NativeLauncher launcher;
        QVERIFY(launcher.start(program.toStdString()));

        QFile ran(dir.filePath(QStringLiteral("with blank/ran")));
        // The shell creates the file before echo writes to it, so existence alone could let the
        // test read an empty file.
        QTRY_VERIFY(ran.exists() && ran.size() > 0);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ran.readAll()).trimmed(), QStringLiteral("0 ") + program);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("split"))));
    }

    // The tool runs until the test lets it go, which is only after start() has returned. A
    // start that waited for the tool would come back only once the tool gave up waiting.
    void theLauncherReturnsWhileTheToolKeepsRunning()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("tool"));
        // The script moves to its own folder so that "go" and "ended" are found there. It gives up
        // on the 101st pass, after 100 sleeps of 0.05 seconds, or about 5 seconds, so a failed
        // test leaves no tool running for good.
        writeScript(program,
                    "cd \"$(dirname \"$0\")\"\n"
                    "tries=0\n"
                    "until [ -e go ]; do\n"
                    "    tries=$((tries + 1))\n"
                    "    [ $tries -gt 100 ] && { echo gave up > ended; exit 0; }\n"
                    "    sleep 0.05\n"
                    "done\n"
                    "echo let go > ended\n");

        NativeLauncher launcher;
        QVERIFY(launcher.start(program.toStdString()));
        QFile ended(dir.filePath(QStringLiteral("ended")));
        // Nothing has created "go" yet, so "ended" can exist here only if the tool gave up while
        // start() was still waiting.
        QVERIFY2(!ended.exists(), "start() returned only after the tool had ended");

        QFile go(dir.filePath(QStringLiteral("go")));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QTRY_VERIFY(ended.exists() && ended.size() > 0);
        QVERIFY(ended.open(QIODevice::ReadOnly));
        QCOMPARE(ended.readAll().trimmed(), QByteArray("let go"));
    }

    void theStartedProgramIsNeverLeftAsAChildOfOurs()
    {
        NativeLauncher launcher;
        QVERIFY(launcher.start("/bin/true"));
        // With WNOHANG, waitpid gives 0 for a child still running and a process id for one that
        // has ended. Only -1 with ECHILD means there is no child at all, and -1 as the first
        // argument covers children left by earlier tests too.
        QCOMPARE(waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);
    }

    void theLauncherReportsAStartTheSystemRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("file that may not be executed") << QStringLiteral("plain");
    }

    void theLauncherReportsAStartTheSystemRefuses()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // A file newly created through QFile has no execute permission, which is all this row
        // needs.
        plain.close();

        NativeLauncher launcher;
        // The empty name is passed on as it is. Joined to the folder it would name the folder
        // itself and repeat another row.
        QVERIFY(!launcher.start(name.isEmpty() ? std::string() : dir.filePath(name).toStdString()));
    }

    void onlyExistingVisibleFilesAreOrdinary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ordinary");
        QTest::newRow("a plain file") << QStringLiteral("MSINFO32.EXE") << true;
        QTest::newRow("a missing file") << QStringLiteral("missing") << false;
        QTest::newRow("a folder") << QStringLiteral("folder") << false;
        QTest::newRow("a hidden file") << QStringLiteral(".hidden") << false;
    }

    void onlyExistingVisibleFilesAreOrdinary()
    {
        QFETCH(QString, name);
        QFETCH(bool, ordinary);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        for (const char *file : {"MSINFO32.EXE", ".hidden"}) {
            QFile created(dir.filePath(QString::fromLatin1(file)));
            QVERIFY(created.open(QIODevice::WriteOnly));
        }
        QCOMPARE(NativeLauncher().isOrdinaryFile(dir.filePath(name).toStdString()), ordinary);
    }

    void theStoreAnswersWithTheFirstToolOnThePath()
    {
        QTemporaryDir empty;
        QTemporaryDir tools;
        writeScript(tools.filePath(QStringLiteral("hardinfo")), "");
        writeScript(tools.filePath(QStringLiteral("lshw-gtk")), "");
        // The empty folder comes first, so the search has to go on past a folder without tools.
        const SearchPath path((empty.path() + QLatin1Char(':') + tools.path()).toLocal8Bit());

        DesktopStore desktop;
        std::string keyVal;
        QVERIFY(readKeyValue(desktop, store::localMachine, msinfoKey, "PATH", keyVal));
        QCOMPARE(QString::fromStdString(keyVal), tools.filePath(QStringLiteral("hardinfo")));
    }

    // The manual page's order: of two tools the earlier one is started, wherever PATH puts it.
    void theToolsAreTriedInTheirOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        // Neighbours are paired, so five tools give four rows. The order is written out here, not
        // taken from DesktopStore::tools, so a change of order has to be made here as well.
        const QStringList order = {"kinfocenter", "hardinfo2", "hardinfo", "cpu-x", "lshw-gtk"};
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QTest::addRow("%s before %s", qPrintable(order[i]), qPrintable(order[i + 1])) << order[i] << order[i + 1];
    }

    void theToolsAreTriedInTheirOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, next);
        QTemporaryDir earlierFolder;
        QTemporaryDir laterFolder;
        // The preferred tool goes in the later folder. For "hardinfo2 before hardinfo", a search
        // going folder by folder would stop at hardinfo in the first one; the expected answer is
        // hardinfo2 in the second.
        writeScript(earlierFolder.filePath(next), "");
        writeScript(laterFolder.filePath(first), "");
        const SearchPath path((earlierFolder.path() + QLatin1Char(':') + laterFolder.path()).toLocal8Bit());

        DesktopStore desktop;
        std::string keyVal;
        QVERIFY(readKeyValue(desktop, store::localMachine, msinfoKey, "PATH", keyVal));
        QCOMPARE(QString::fromStdString(keyVal), laterFolder.filePath(first));
    }

    // A tool in the current folder, or below it, is found only through an absolute entry.
    void theSearchSkipsFoldersThatAreNotAbsolute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("found");
        // A lone colon makes two empty entries, which a shell would read as the current folder.
        QTest::newRow("an empty entry") << QStringLiteral(":") << QString();
        QTest::newRow("the current folder") << QStringLiteral(".") << QString();
        QTest::newRow("a folder below it") << QStringLiteral("bin") << QString();
        QTest::newRow("a dotted folder below it") << QStringLiteral("./bin") << QString();
        // CWD stands for the temporary folder, whose path is not known until the test itself runs
        // and replaces it.
        QTest::newRow("relative entries before an absolute one")
                << QStringLiteral(".:bin:CWD/bin") << QStringLiteral("CWD/bin/hardinfo");
    }

    void theSearchSkipsFoldersThatAreNotAbsolute()
    {
        QFETCH(QString, path);
        QFETCH(QString, found);
        QTemporaryDir current;
        QVERIFY(QDir(current.path()).mkdir(QStringLiteral("bin")));
        // A tool lies both in the current folder and in bin, so any relative entry that was
        // followed would find one.
        writeScript(current.filePath(QStringLiteral("hardinfo")), "");
        writeScript(current.filePath(QStringLiteral("bin/hardinfo")), "");
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));

        const std::string tool =
                findProgram(DesktopStore::tools, path.replace(QStringLiteral("CWD"), current.path()).toStdString());
        // Restored before the comparison, because a failing comparison returns at once and would
        // leave later tests in a deleted folder.
        QVERIFY(QDir::setCurrent(saved));
        QCOMPARE(QString::fromStdString(tool), found.replace(QStringLiteral("CWD"), current.path()));
    }

    void theStoreGivesThePathAsAStringWithItsTerminator()
    {
        QTemporaryDir tools;
        writeScript(tools.filePath(QStringLiteral("kinfocenter")), "");
        const SearchPath path(tools.path().toLocal8Bit());

        DesktopStore desktop;
        SystemStore::Key key{};
        // The key is spelled in lower case here, unlike msinfoKey, so the match must ignore case.
        QVERIFY(desktop.openKey(store::localMachine, "software\\microsoft\\shared tools\\msinfo", store::readAccess,
                                key));
        std::array<unsigned char, keyValueBufferSize> buffer{};
        // Goes in as the room in the buffer and comes back as the bytes used, terminator included:
        // 19 for the 18 characters of "/tmp/a/kinfocenter".
        std::uint32_t size = keyValueBufferSize;
        std::uint32_t type = 0;
        QVERIFY(desktop.queryValue(key, "PATH", buffer.data(), size, type));
        desktop.closeKey(key);
        // The terminator is added as a character; as the string literal "\0" it would add nothing.
        const std::string expected = tools.filePath(QStringLiteral("kinfocenter")).toStdString() + '\0';
        QCOMPARE(type, store::typeString);
        QCOMPARE(std::string(buffer.begin(), buffer.begin() + size), expected);
    }

    void everyOtherKeyIsMissing_data()
    {
        QTest::addColumn<int>("root");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<bool>("toolInstalled");
        QTest::newRow("no tool installed")
                << int(store::localMachine) << QString::fromStdString(msinfoKey) << QStringLiteral("PATH") << false;
        QTest::newRow("the second lookup")
                << int(store::localMachine) << QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools Location)")
                << QStringLiteral("MSINFO") << true;
        // The column holds int, so this root is stored as the negative number with the same 32
        // bits.
        QTest::newRow("another root key")
                << int(0x80000001) << QString::fromStdString(msinfoKey) << QStringLiteral("PATH") << true;
        QTest::newRow("another value") << int(store::localMachine) << QString::fromStdString(msinfoKey)
                                       << QStringLiteral("VERSION") << true;
    }

    void everyOtherKeyIsMissing()
    {
        QFETCH(int, root);
        QFETCH(QString, keyName);
        QFETCH(QString, valueName);
        QFETCH(bool, toolInstalled);
        QTemporaryDir tools;
        if (toolInstalled)
            writeScript(tools.filePath(QStringLiteral("cpu-x")), "");
        // PATH names only this folder, so without the script no tool can be found, and with it a
        // failed lookup must come from the key or value asked for.
        const SearchPath path(tools.path().toLocal8Bit());

        DesktopStore desktop;
        // Starts filled, so that the last check shows a failed lookup empties the result and does
        // not merely leave it alone.
        std::string keyVal = "held";
        QVERIFY(!readKeyValue(desktop, root, keyName.toStdString(), valueName.toStdString(), keyVal));
        QVERIFY(keyVal.empty());
    }
};

// Runs without a GUI application object, so these tests need no display.
QTEST_GUILESS_MAIN(DesktopPlatformTest)
#include "tst_desktopplatform.moc"
