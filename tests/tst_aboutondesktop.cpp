#include "app/frmAbout.h"
#include "app/platform/desktopstore.h"
#include "app/platform/launcher.h"
#include "fakes.h"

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
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n: > \"$0.ran\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", tools.path().toLocal8Bit());

        QVERIFY(messagesOfSysInfo().isEmpty());
        QTRY_VERIFY(QFile::exists(tool + QStringLiteral(".ran")));
    }

    void withoutAToolTheButtonSaysSo()
    {
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toLocal8Bit());

        QCOMPARE(messagesOfSysInfo(), QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    }

private:
    // Presses "&Info del sisitema..." and returns the messages shown.
    static QStringList messagesOfSysInfo()
    {
        FakeMessages messages;
        FakeProgramEnd programEnd;
        DesktopStore desktop;
        NativeLauncher launcher;
        Windows windows(messages, programEnd, desktop, launcher);
        windows.show<frmAbout>().findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->click();
        return messages.shown;
    }

    QByteArray m_savedPath;
};

QTEST_MAIN(AboutOnDesktopTest)
#include "tst_aboutondesktop.moc"
