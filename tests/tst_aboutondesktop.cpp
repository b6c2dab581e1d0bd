#include "app/frmAbout.h"
#include "platform/desktopstore.h"
#include "platform/nativelauncher.h"
#include "testrig.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The about window on this desktop's own store and launcher, with a system-information tool
// (a script under a real tool's name) on the PATH or none.
class AboutOnDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_savedPath = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_savedPath); }

    void theButtonStartsTheInstalledTool()
    {
        QTemporaryDir tools;
        const QString tool = tools.filePath(QStringLiteral("hardinfo"));
        writeTool(tool);
        qputenv("PATH", tools.path().toLocal8Bit());

        QVERIFY(messagesOfSysInfo().isEmpty());
        QTRY_VERIFY(QFile::exists(tool + QStringLiteral(".ran")));
    }

    // A PATH of "." would have the button start whatever lies where the game was started.
    void aToolInTheCurrentFolderIsNotStarted()
    {
        QTemporaryDir current;
        const QString tool = current.filePath(QStringLiteral("hardinfo"));
        writeTool(tool);
        qputenv("PATH", ".");
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));

        const QStringList shown = messagesOfSysInfo();
        QVERIFY(QDir::setCurrent(saved));
        QCOMPARE(shown, QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
        QVERIFY(!QFile::exists(tool + QStringLiteral(".ran")));
    }

    void withoutAToolTheButtonSaysSo()
    {
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());

        QCOMPARE(messagesOfSysInfo(), QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    }

private:
    // A tool that leaves a file beside itself when it runs.
    static void writeTool(const QString &path)
    {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n: > \"$0.ran\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // Presses "&Info del sisitema..." and returns the messages shown.
    static QStringList messagesOfSysInfo()
    {
        FakeMessages messages;
        FakeProgramEnd programEnd;
        platform::DesktopStore desktop;
        platform::NativeLauncher launcher;
        FakeScreenReader screenReader;
        app::WindowRules windows(messages, programEnd, desktop, launcher, screenReader);
        windows.show<app::frmAbout>().findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->click();
        return messages.shown;
    }

    QByteArray m_savedPath;
};

QTEST_MAIN(AboutOnDesktopTest)
#include "tst_aboutondesktop.moc"
