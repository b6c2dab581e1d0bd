#include "app/startup/commandline.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <vector>

using namespace startup;

Q_DECLARE_METATYPE(startup::StartRequest)

namespace {

using Variables = QMap<QByteArray, QByteArray>;

// A command line of the program's name and `arguments`, as main() is given it.
struct CommandLine {
    explicit CommandLine(const QStringList &arguments)
    {
        texts.push_back("bolmira");
        for (const QString &argument : arguments)
            texts.push_back(argument.toLocal8Bit());
        for (QByteArray &text : texts)
            argv.push_back(text.data());
    }

    std::vector<QByteArray> texts;
    std::vector<char *> argv;
};

// An environment holding only `variables`.
Environment environmentOf(const Variables &variables)
{
    return [variables](const char *name) {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->constData();
    };
}

// The request of a start with `arguments` after the program's name, in an environment holding
// only `variables`.
StartRequest requestOf(const QStringList &arguments, const Variables &variables)
{
    return startRequest(CommandLine(arguments).argv, environmentOf(variables));
}

const Variables x11{{"DISPLAY", ":0"}};

} // namespace

// What the command line asks for, decided before Qt or any window is started.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void theRequestFollowsTheArgumentsAndTheDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<StartRequest>("request");
        QTest::newRow("a plain start on X") << QStringList{} << x11 << StartRequest::Play;
        QTest::newRow("a plain start on Wayland") << QStringList{} << Variables{{"WAYLAND_DISPLAY", "wayland-0"}}
                                                  << StartRequest::Play;
        QTest::newRow("Qt's options are Qt's")
            << QStringList{"-style", "fusion", "--reverse", "-stylesheet=a.qss", "-display", ":1", "-name", "-h"} << x11
            << StartRequest::Play;
        QTest::newRow("a Qt option's value is no request") << QStringList{"-qwindowtitle", "--help"} << x11
                                                           << StartRequest::Play;
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << x11 << StartRequest::UnknownArgument;
        QTest::newRow("an unknown option without a display") << QStringList{"--bogus"} << Variables{}
                                                             << StartRequest::UnknownArgument;
        QTest::newRow("a prefix of help") << QStringList{"-h1"} << x11 << StartRequest::UnknownArgument;
        QTest::newRow("a file name") << QStringList{"game.txt"} << x11 << StartRequest::UnknownArgument;
        QTest::newRow("a Qt option joined where Qt joins none") << QStringList{"-platform=xcb"} << x11
                                                                << StartRequest::UnknownArgument;
        QTest::newRow("the unknown option before help") << QStringList{"--bogus", "--help"} << x11
                                                        << StartRequest::UnknownArgument;
        QTest::newRow("help") << QStringList{"--help"} << x11 << StartRequest::Help;
        QTest::newRow("short help") << QStringList{"-h"} << x11 << StartRequest::Help;
        QTest::newRow("help without a display") << QStringList{"--help"} << Variables{} << StartRequest::Help;
        QTest::newRow("version without a display") << QStringList{"--version"} << Variables{} << StartRequest::Version;
        QTest::newRow("the first of two requests") << QStringList{"--version", "--help"} << x11 << StartRequest::Version;
        QTest::newRow("help before an unknown option") << QStringList{"--help", "--bogus"} << x11 << StartRequest::Help;
        QTest::newRow("no display") << QStringList{} << Variables{} << StartRequest::NoDisplay;
        QTest::newRow("empty displays") << QStringList{} << Variables{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}
                                        << StartRequest::NoDisplay;
        QTest::newRow("a platform in the environment") << QStringList{} << Variables{{"QT_QPA_PLATFORM", "offscreen"}}
                                                       << StartRequest::Play;
        QTest::newRow("X named by Qt's option") << QStringList{"-display", ":1"} << Variables{} << StartRequest::Play;
        QTest::newRow("a platform on the command line") << QStringList{"-platform", "offscreen"} << Variables{}
                                                        << StartRequest::Play;
    }

    void theRequestFollowsTheArgumentsAndTheDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Variables, variables);
        QFETCH(StartRequest, request);
        QCOMPARE(requestOf(arguments, variables), request);
    }

    void theProgramNameIsNoRequest()
    {
        char name[] = "--help";
        char *argv[] = {name};
        QCOMPARE(startRequest(argv, [](const char *) { return ":0"; }), StartRequest::Play);
    }

    void requestsThatNeedNoWindowAreAnswered()
    {
        QVERIFY(!answerOf(StartRequest::Play));

        const Answer help = *answerOf(StartRequest::Help);
        QCOMPARE(help.status, 0);
        QVERIFY(!help.isError);
        QVERIFY(QString::fromStdString(help.text).startsWith(QStringLiteral("Usage: bolmira")));

        const Answer version = *answerOf(StartRequest::Version);
        QCOMPARE(version.status, 0);
        QVERIFY(!version.isError);
        QCOMPARE(QString::fromStdString(version.text), QStringLiteral("bolmira 1.3.4\n"));

        const Answer noDisplay = *answerOf(StartRequest::NoDisplay);
        QCOMPARE(noDisplay.status, 1);
        QVERIFY(noDisplay.isError);
        const QString line = QString::fromStdString(noDisplay.text);
        QCOMPARE(line.count(QLatin1Char('\n')), 1);
        QVERIFY(line.endsWith(QLatin1Char('\n')));
        QVERIFY(line.contains(QStringLiteral("DISPLAY")) && line.contains(QStringLiteral("WAYLAND_DISPLAY")));
    }

    void anUnknownArgumentIsNamedInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("none") << QStringList{"-style", "fusion"} << QString();
        QTest::newRow("after Qt's options") << QStringList{"-style", "fusion", "--bogus"} << QStringLiteral("--bogus");
        QTest::newRow("the first of two") << QStringList{"one", "two"} << QStringLiteral("one");
        QTest::newRow("past the program's own") << QStringList{"--version", "-x"} << QStringLiteral("-x");
    }

    void anUnknownArgumentIsNamedInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, unknown);
        const CommandLine line(arguments);
        QCOMPARE(QString::fromStdString(std::string(unknownArgument(line.argv))), unknown);
        if (unknown.isEmpty())
            return;
        const Answer answer = *answerOf(StartRequest::UnknownArgument, unknownArgument(line.argv));
        QCOMPARE(answer.status, 1);
        QVERIFY(answer.isError);
        const QString text = QString::fromStdString(answer.text);
        QCOMPARE(text.count(QLatin1Char('\n')), 1);
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        QVERIFY(text.contains(QLatin1Char('\'') + unknown + QLatin1Char('\'')));
        QVERIFY(text.contains(QStringLiteral("bolmira --help")));
    }

    void aFailedStartNamesTheDisplaysThatQtTried_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("line");
        QTest::newRow("X") << QStringList{} << Variables{{"DISPLAY", ":99"}}
                           << QStringLiteral("bolmira: cannot connect to display :99\n");
        QTest::newRow("both") << QStringList{} << Variables{{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "w-1"}}
                              << QStringLiteral("bolmira: cannot connect to display :99 or w-1\n");
        QTest::newRow("X named by Qt's option") << QStringList{"-display", ":7"} << Variables{{"DISPLAY", ":99"}}
                                                << QStringLiteral("bolmira: cannot connect to display :7\n");
        QTest::newRow("only the platform named") << QStringList{"-platform", "wayland"}
                                                 << Variables{{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "w-1"}}
                                                 << QStringLiteral("bolmira: cannot connect to display w-1\n");
        QTest::newRow("a platform of no display") << QStringList{} << Variables{{"QT_QPA_PLATFORM", "vnc"}}
                                                  << QStringLiteral("bolmira: cannot start Qt's platform 'vnc'\n");
    }

    void aFailedStartNamesTheDisplaysThatQtTried()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Variables, variables);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(startFailure(CommandLine(arguments).argv, environmentOf(variables))), line);
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
