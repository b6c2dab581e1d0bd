#include "app/commandline.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(StartRequest)

namespace {

using Variables = QMap<QByteArray, QByteArray>;

// The request of a start with `arguments` after the program's name, in an environment holding
// only `variables`.
StartRequest requestOf(const QStringList &arguments, const Variables &variables)
{
    std::vector<QByteArray> texts{"bolmira"};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    return startRequest(argv, [&variables](const char *name) {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->constData();
    });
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
        QTest::newRow("Qt's options are Qt's") << QStringList{"-style", "fusion", "-h1"} << x11 << StartRequest::Play;
        QTest::newRow("help") << QStringList{"--help"} << x11 << StartRequest::Help;
        QTest::newRow("short help") << QStringList{"-h"} << x11 << StartRequest::Help;
        QTest::newRow("help without a display") << QStringList{"--help"} << Variables{} << StartRequest::Help;
        QTest::newRow("version without a display") << QStringList{"--version"} << Variables{} << StartRequest::Version;
        QTest::newRow("the first of two requests") << QStringList{"--version", "--help"} << x11 << StartRequest::Version;
        QTest::newRow("no display") << QStringList{} << Variables{} << StartRequest::NoDisplay;
        QTest::newRow("empty displays") << QStringList{} << Variables{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}
                                        << StartRequest::NoDisplay;
        QTest::newRow("a platform in the environment") << QStringList{} << Variables{{"QT_QPA_PLATFORM", "offscreen"}}
                                                       << StartRequest::Play;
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
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
