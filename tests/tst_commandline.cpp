/*
 * Checks the start-up decisions a program makes from its argument list and environment before any
 * window opens, and the exact wording of what it then prints. Each table row gives arguments and
 * variables; CommandLine and environmentOf turn them into a made-up argv and variable lookup, so
 * the terminal's real environment plays no part. startRequest classes the start, refusedArgument
 * finds the offending argument, and answerOf turns both into text and an exit status. The
 * remaining tests cover the scale factor warning, the texts for a failed start, the X visual asked
 * for and the reading of Qt's own messages. In several tables a null QString in the expected
 * column means that there is no text at all.
 */
#include "app/startup/commandline.h"
#include "app/startup/platformdiagnosis.h"
#include "app/startup/scalefactor.h"
#include "app/startup/startfailure.h"
#include "app/startup/terminaltext.h"
#include "app/startup/xvisual.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <vector>

using namespace startup;

// Lets the type be a column of a QTest data table. The macro specialises a global Qt template, so
// it has to stand outside the unnamed namespace below. Variables needs no such line, as Qt
// registers a QMap of types it knows by itself.
Q_DECLARE_METATYPE(startup::StartRequest)

using Messages = std::vector<startup::PlatformMessage>;
Q_DECLARE_METATYPE(Messages)

namespace {

using Variables = QMap<QByteArray, QByteArray>;

// A command line of the program's name and `arguments`, as main() is given it.
struct CommandLine
{
    // Fills texts completely before taking a single pointer, so that argv is built from entries
    // that no longer change. The list ends with the last argument and has no null pointer after
    // it, unlike the array main() gets, so its size alone marks the end.
    explicit CommandLine(const QStringList &arguments)
    {
        texts.push_back("bolmira");
        for (const QString &argument : arguments)
            texts.push_back(argument.toLocal8Bit());
        // The reference must not be const: data() then gives the entry its own writable bytes,
        // which the char * of an argv calls for.
        for (QByteArray &text : texts)
            argv.push_back(text.data());
    }

    // Owns the bytes that argv points into; changing an entry after construction can leave its
    // pointer dangling.
    std::vector<QByteArray> texts;
    // Borrowed pointers into texts, in the same order, with the program's name at index 0. They
    // may be used only while the bytes in texts live.
    std::vector<char *> argv;
};

// An environment holding only `variables`.
Environment environmentOf(const Variables &variables)
{
    // The map is captured by value, so the lookup may outlive the caller's map, and the pointers
    // it returns stay good as long as the lookup does. A missing name gives null while a variable
    // set to nothing gives a pointer to an empty string, so rows can tell unset from empty.
    return [variables](const char *name) {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->constData();
    };
}

// The request of a start with `arguments` after the program's name, in an environment holding
// only `variables`.
StartRequest requestOf(const QStringList &arguments, const Variables &variables)
{
    // The temporary CommandLine lives until the end of this full expression, so its pointers hold
    // for the whole call, and the result is a plain value that keeps none of them.
    return startRequest(CommandLine(arguments).argv, environmentOf(variables));
}

// Used by rows in which a display must not be what decides the result.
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
        QTest::newRow("a plain start on Wayland")
                << QStringList{} << Variables{{"WAYLAND_DISPLAY", "wayland-0"}} << StartRequest::Play;
        // Covers the ways to write Qt's options: one dash or two, the value as the next argument
        // or joined with '='. At the end -name takes -h as its value, so no help is asked for.
        QTest::newRow("Qt's options are Qt's")
                << QStringList{"-style", "fusion", "--reverse", "-stylesheet=a.qss", "-display", ":1", "-name", "-h"}
                << x11 << StartRequest::Play;
        QTest::newRow("a Qt option's value is no request")
                << QStringList{"-qwindowtitle", "--help"} << x11 << StartRequest::Play;
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << x11 << StartRequest::UnknownOption;
        // A fault in the arguments outranks a missing display: without the option the same empty
        // environment gives NoDisplay.
        QTest::newRow("an unknown option without a display")
                << QStringList{"--bogus"} << Variables{} << StartRequest::UnknownOption;
        // Options are compared whole, so -h1 is neither -h nor -h with a value joined on.
        QTest::newRow("a prefix of help") << QStringList{"-h1"} << x11 << StartRequest::UnknownOption;
        QTest::newRow("a file name") << QStringList{"game.txt"} << x11 << StartRequest::UnexpectedArgument;
        QTest::newRow("standard input's dash") << QStringList{"-"} << x11 << StartRequest::UnexpectedArgument;
        // Arguments are judged from left to right and the first one refused settles the kind of
        // refusal; game.txt comes first, so this is not UnknownOption.
        QTest::newRow("a file name before an unknown option")
                << QStringList{"game.txt", "--bogus"} << x11 << StartRequest::UnexpectedArgument;
        // Joining with '=' is accepted per option: -stylesheet=a.qss passes above, but -platform
        // takes its value only as the next argument, so this whole word is unknown.
        QTest::newRow("a Qt option joined where Qt joins none")
                << QStringList{"-platform=xcb"} << x11 << StartRequest::UnknownOption;
        QTest::newRow("the unknown option before help")
                << QStringList{"--bogus", "--help"} << x11 << StartRequest::UnknownOption;
        QTest::newRow("help") << QStringList{"--help"} << x11 << StartRequest::Help;
        QTest::newRow("short help") << QStringList{"-h"} << x11 << StartRequest::Help;
        QTest::newRow("help without a display") << QStringList{"--help"} << Variables{} << StartRequest::Help;
        QTest::newRow("version without a display") << QStringList{"--version"} << Variables{} << StartRequest::Version;
        QTest::newRow("the first of two requests")
                << QStringList{"--version", "--help"} << x11 << StartRequest::Version;
        // Help or version ends the reading, so the unknown option behind it is not refused. The
        // row with the two swapped, further up, gives UnknownOption.
        QTest::newRow("help before an unknown option") << QStringList{"--help", "--bogus"} << x11 << StartRequest::Help;
        QTest::newRow("no display") << QStringList{} << Variables{} << StartRequest::NoDisplay;
        // A display variable that is set but empty counts as unset.
        QTest::newRow("empty displays") << QStringList{} << Variables{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}
                                        << StartRequest::NoDisplay;
        // Naming a platform, here or with -platform, is enough to start without a display
        // variable, since a platform such as offscreen needs none.
        QTest::newRow("a platform in the environment")
                << QStringList{} << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << StartRequest::Play;
        QTest::newRow("X named by Qt's option") << QStringList{"-display", ":1"} << Variables{} << StartRequest::Play;
        QTest::newRow("a platform on the command line")
                << QStringList{"-platform", "offscreen"} << Variables{} << StartRequest::Play;
        QTest::newRow("the end of the options") << QStringList{"-style", "fusion", "--"} << x11 << StartRequest::Play;
        // After a bare -- nothing is an option any more, so --help becomes an ordinary argument,
        // and those are refused. The next two rows show where -- loses that meaning: behind a
        // request already made, and as the value of another option.
        QTest::newRow("help after the end of the options")
                << QStringList{"--", "--help"} << x11 << StartRequest::UnexpectedArgument;
        QTest::newRow("the end of the options after help")
                << QStringList{"--help", "--", "x"} << x11 << StartRequest::Help;
        QTest::newRow("the end of the options as a Qt option's value")
                << QStringList{"-qwindowtitle", "--"} << x11 << StartRequest::Play;
        QTest::newRow("a bare platform") << QStringList{"-platform"} << x11 << StartRequest::MissingValue;
        // The missing value is reported ahead of the missing display, as with an unknown option.
        QTest::newRow("a bare platform without a display")
                << QStringList{"-platform"} << Variables{} << StartRequest::MissingValue;
        QTest::newRow("a bare option with two dashes, after others")
                << QStringList{"-style", "fusion", "--qwindowtitle"} << x11 << StartRequest::MissingValue;
        // Being able to join its value does not make the value optional: with neither '=' nor a
        // next argument, -stylesheet is refused like the others.
        QTest::newRow("a bare option that also joins its value")
                << QStringList{"-stylesheet"} << x11 << StartRequest::MissingValue;
        QTest::newRow("an option without a value needs none") << QStringList{"-reverse"} << x11 << StartRequest::Play;
        QTest::newRow("an unknown option before a bare one")
                << QStringList{"--bogus", "-display"} << x11 << StartRequest::UnknownOption;
    }

    void theRequestFollowsTheArgumentsAndTheDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Variables, variables);
        QFETCH(StartRequest, request);
        QCOMPARE(requestOf(arguments, variables), request);
    }

    // The entry at index 0 is skipped whatever it says. The lookup answers ":0" for every name, so
    // a display is present and only a misread program name could change the result.
    void theProgramNameIsNoRequest()
    {
        char name[] = "--help";
        char *argv[] = {name};
        QCOMPARE(startRequest(argv, [](const char *) { return ":0"; }), StartRequest::Play);
    }

    void requestsThatNeedNoWindowAreAnswered()
    {
        // Play has no answer, which is how a caller knows to go on and open the game.
        QVERIFY(!answerOf(StartRequest::Play));

        const Answer help = *answerOf(StartRequest::Help);
        QCOMPARE(help.status, 0);
        QVERIFY(!help.isError);
        QVERIFY(QString::fromStdString(help.text).startsWith(QStringLiteral("Usage: bolmira")));
        // Every line fits a terminal of 80 columns unwrapped.
        for (const QString &line : QString::fromStdString(help.text).split(QLatin1Char('\n')))
            QVERIFY2(line.size() < 80, qPrintable(line));

        const Answer version = *answerOf(StartRequest::Version);
        QCOMPARE(version.status, 0);
        QVERIFY(!version.isError);
        // The version number is spelled out here, so raising it in the program means changing this
        // line too.
        QCOMPARE(QString::fromStdString(version.text), QStringLiteral("bolmira 1.3.4\n"));

        const Answer noDisplay = *answerOf(StartRequest::NoDisplay);
        QCOMPARE(noDisplay.status, 1);
        QVERIFY(noDisplay.isError);
        const QString line = QString::fromStdString(noDisplay.text);
        // One line break in all, which the next check finds at the end, makes the message exactly
        // one line.
        QCOMPARE(line.count(QLatin1Char('\n')), 1);
        QVERIFY(line.endsWith(QLatin1Char('\n')));
        QVERIFY(line.contains(QStringLiteral("DISPLAY")) && line.contains(QStringLiteral("WAYLAND_DISPLAY")));
    }

    void aRefusedArgumentIsNamedInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        // The null line stands for nothing refused; both rows that use it end in the early return
        // of the test.
        QTest::newRow("none") << QStringList{"-style", "fusion"} << QString();
        QTest::newRow("after Qt's options")
                << QStringList{"-style", "fusion", "--bogus"}
                << QStringLiteral("bolmira: unknown option '--bogus'; 'bolmira --help' lists the options\n");
        QTest::newRow("the first of two")
                << QStringList{"-1", "-2"}
                << QStringLiteral("bolmira: unknown option '-1'; 'bolmira --help' lists the options\n");
        QTest::newRow("an argument")
                << QStringList{"game.txt"}
                << QStringLiteral("bolmira: unexpected argument 'game.txt'; 'bolmira --help' lists the options\n");
        // Reading stops at --version, so -x is never reached and refusedArgument has to stop at
        // the same place as startRequest.
        QTest::newRow("past the program's own") << QStringList{"--version", "-x"} << QString();
        QTest::newRow("after the end of the options")
                << QStringList{"--", "--version"}
                << QStringLiteral("bolmira: unexpected argument '--version'; 'bolmira --help' lists the options\n");
        QTest::newRow("a Qt option without its value")
                << QStringList{"-style", "fusion", "-platform"}
                << QStringLiteral("bolmira: option '-platform' needs a value; 'bolmira --help' lists the options\n");
    }

    void aRefusedArgumentIsNamedInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        // Kept in a variable because three calls below read the same argv, which must stay alive
        // between them.
        const CommandLine command(arguments);
        // The X display keeps NoDisplay out of these rows, so that an error can come only from an
        // argument.
        const StartRequest request = startRequest(command.argv, environmentOf(x11));
        const std::optional<Answer> answer = answerOf(request, refusedArgument(command.argv));
        if (line.isEmpty()) {
            QVERIFY(refusedArgument(command.argv).empty());
            // "-style fusion" leads to Play and so to no answer; "--version -x" leads to an answer
            // that is no error. Both are right here, and returning now keeps the checks below for
            // rows that must have an answer.
            QVERIFY(!answer || !answer->isError);
            return;
        }
        QCOMPARE(answer->status, 1);
        QVERIFY(answer->isError);
        QCOMPARE(QString::fromStdString(answer->text), line);
    }

    void anEchoedArgumentShowsItsControlCharactersEscaped_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("echo");
        // Control bytes would act on the terminal when echoed, so each is shown as \x and two
        // hexadecimal digits: the escape byte becomes \x1b and the bell \x07, with the printable
        // text between them unchanged.
        QTest::newRow("a terminal's title sequence") << QByteArray("\x1b]0;x\x07") << QByteArray("\\x1b]0;x\\x07");
        // An argument must stay within its one line, so a line break is escaped too; escapedLines,
        // tested further down, keeps it.
        QTest::newRow("a line break") << QByteArray("a\nb") << QByteArray("a\\x0ab");
        QTest::newRow("delete") << QByteArray("\x7f") << QByteArray("\\x7f");
        // U+009B is a control character although both of its bytes, c2 9b, are well-formed UTF-8,
        // so each byte is escaped. The literal is split because a hexadecimal escape takes in all
        // the digits that follow it: unsplit, the 2 would become part of \x9b.
        QTest::newRow("a C1 control in UTF-8") << QByteArray("\xc2\x9b"
                                                             "2J")
                                               << QByteArray("\\xc2\\x9b"
                                                             "2J");
        QTest::newRow("a byte of no UTF-8") << QByteArray("\x9b"
                                                          "2J")
                                            << QByteArray("\\x9b"
                                                          "2J");
        // This row and the next two are malformed UTF-8: a lead byte without its continuation, a
        // '/' spelled in two bytes instead of one, and the surrogate U+D800. All of their bytes
        // are escaped one by one.
        QTest::newRow("a sequence cut short") << QByteArray("\xc3") << QByteArray("\\xc3");
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\\xc0\\xaf");
        QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\\xed\\xa0\\x80");
        // Characters of two, three and four bytes pass unchanged, so escaping goes by whole
        // characters and not by every byte above 7f. The expected bytes rely on this source being
        // read as UTF-8.
        QTest::newRow("printable UTF-8 as it is") << QByteArray("máquina ✓ 𝄞") << QByteArray("máquina ✓ 𝄞");
        // The input is five plain characters, a, backslash, x, 1, b. Doubling the backslash keeps
        // the echo of this text apart from that of a real escape byte, which shows a single one.
        QTest::newRow("a backslash doubled") << QByteArray("a\\x1b") << QByteArray("a\\\\x1b");
    }

    void anEchoedArgumentShowsItsControlCharactersEscaped()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, echo);
        // The bytes go straight to answerOf, since a QString on the way, as CommandLine uses,
        // could not carry malformed UTF-8 unchanged.
        const Answer answer = *answerOf(StartRequest::UnknownOption, argument.toStdString());
        QCOMPARE(QByteArray::fromStdString(answer.text),
                 "bolmira: unknown option '" + echo + "'; 'bolmira --help' lists the options\n");
    }

    void qtsLinesShowTheirControlCharactersEscaped_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("a platform's name")
                << QByteArray("Could not find the Qt platform plugin \"no\x1bsuch\" in \"\"")
                << QByteArray("Could not find the Qt platform plugin \"no\\x1bsuch\" in \"\"");
        // Unlike in an echoed argument, line breaks stay, empty lines and the last break included,
        // because Qt's messages may run over several lines.
        QTest::newRow("lines kept apart") << QByteArray("a \x07\n\nb\n") << QByteArray("a \\x07\n\nb\n");
        // Only the line feed counts as a line break; the carriage return before it is escaped.
        QTest::newRow("a carriage return") << QByteArray("a\r\nb") << QByteArray("a\\x0d\nb");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void qtsLinesShowTheirControlCharactersEscaped()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(escapedLines(text.toStdString())), shown);
    }

    // Accepted factors are those above 0 up to and including 8, with blanks around them and a
    // leading plus allowed. A null reason means that no warning is expected.
    void aScaleFactorQtWouldFailOnIsIgnoredWithAWarning_data()
    {
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<QString>("why");
        const QString notPositive = QStringLiteral("not a positive number");
        const QString above = QStringLiteral("above 8, more than any display needs");
        // A variable set to nothing is treated like one that is not set, while blanks alone,
        // further down, are refused.
        QTest::newRow("empty") << QByteArray("") << QString();
        QTest::newRow("two") << QByteArray("2") << QString();
        QTest::newRow("a fraction") << QByteArray("1.25") << QString();
        QTest::newRow("blanks and a plus, as Qt reads them") << QByteArray(" +2 ") << QString();
        QTest::newRow("the greatest") << QByteArray("8") << QString();
        QTest::newRow("zero") << QByteArray("0") << notPositive;
        QTest::newRow("minus one") << QByteArray("-1") << notPositive;
        // Negative zero equals zero, so a look at the number alone, not its sign, already refuses
        // it.
        QTest::newRow("minus zero") << QByteArray("-0") << notPositive;
        // Only positive infinity is called infinite; the negative one falls under the check for a
        // positive number.
        QTest::newRow("minus infinity") << QByteArray("-inf") << notPositive;
        QTest::newRow("not a number") << QByteArray("nan") << notPositive;
        QTest::newRow("a word") << QByteArray("big") << notPositive;
        QTest::newRow("a number and more") << QByteArray("2x") << notPositive;
        QTest::newRow("blanks alone") << QByteArray("  ") << notPositive;
        QTest::newRow("infinity") << QByteArray("inf") << QStringLiteral("infinite");
        QTest::newRow("infinity, written out") << QByteArray("Infinity") << QStringLiteral("infinite");
        QTest::newRow("just above") << QByteArray("8.01") << above;
        QTest::newRow("a hundred") << QByteArray("100") << above;
        QTest::newRow("a billion") << QByteArray("1e9") << above;
        // The text is a well-formed number but overflows a double, and it gets a reason of its own
        // instead of counting as infinite or above 8.
        QTest::newRow("too great for a double") << QByteArray("1e999") << QStringLiteral("beyond the range of numbers");
    }

    void aScaleFactorQtWouldFailOnIsIgnoredWithAWarning()
    {
        QFETCH(QByteArray, factor);
        QFETCH(QString, why);
        const std::optional<std::string> warning = scaleFactorWarning(environmentOf({{"QT_SCALE_FACTOR", factor}}));
        // isNull() and not isEmpty(): a row expects no warning only when its reason was never
        // given.
        QCOMPARE(warning.has_value(), !why.isNull());
        if (warning)
            QCOMPARE(QString::fromStdString(*warning),
                     QStringLiteral("bolmira: QT_SCALE_FACTOR '%1' is %2; it is ignored\n")
                             .arg(QString::fromLatin1(factor), why));
    }

    // Here the lookup returns null, whereas the row "empty" above returns a pointer to an empty
    // string; neither may warn.
    void noScaleFactorIsNoWarning() { QVERIFY(!scaleFactorWarning(environmentOf({}))); }

    // Each start yields two texts: one naming the displays that were tried, absent when there is
    // none to name, and one naming the platform, which is always present.
    void aFailedStartNamesTheDisplaysThatQtTried_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("unreachable");
        QTest::addColumn<QString>("unstarted");
        const QString defaultPlatform = QStringLiteral("bolmira: cannot start Qt's default platform\n");
        QTest::newRow("X") << QStringList{} << Variables{{"DISPLAY", ":99"}}
                           << QStringLiteral("bolmira: cannot connect to display :99\n") << defaultPlatform;
        QTest::newRow("both") << QStringList{} << Variables{{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "w-1"}}
                              << QStringLiteral("bolmira: cannot connect to display :99 or w-1\n") << defaultPlatform;
        // The -display option replaces the variable, so :99 must not appear.
        QTest::newRow("X named by Qt's option")
                << QStringList{"-display", ":7"} << Variables{{"DISPLAY", ":99"}}
                << QStringLiteral("bolmira: cannot connect to display :7\n") << defaultPlatform;
        // Naming a platform narrows the list to its own display: with wayland only w-1 is named,
        // although DISPLAY is set as well. The rows for xcb and wayland with their own variable
        // unset show the converse: the other system's display is not named instead.
        QTest::newRow("only the platform named")
                << QStringList{"-platform", "wayland"} << Variables{{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "w-1"}}
                << QStringLiteral("bolmira: cannot connect to display w-1\n")
                << QStringLiteral("bolmira: cannot start Qt's platform 'wayland'\n");
        QTest::newRow("a platform of no display") << QStringList{} << Variables{{"QT_QPA_PLATFORM", "vnc"}} << QString()
                                                  << QStringLiteral("bolmira: cannot start Qt's platform 'vnc'\n");
        // A platform's name is escaped like an echoed argument; \a is the bell, byte 07.
        QTest::newRow("a platform of control characters")
                << QStringList{"-platform", "x\x1b]0;t\a"} << Variables{} << QString()
                << QStringLiteral("bolmira: cannot start Qt's platform 'x\\x1b]0;t\\x07'\n");
        QTest::newRow("X named, its display unset")
                << QStringList{"-platform", "xcb"} << Variables{{"WAYLAND_DISPLAY", "w-1"}} << QString()
                << QStringLiteral("bolmira: cannot start Qt's platform 'xcb'\n");
        QTest::newRow("Wayland named, its display unset")
                << QStringList{} << Variables{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}} << QString()
                << QStringLiteral("bolmira: cannot start Qt's platform 'wayland'\n");
        QTest::newRow("no display at all") << QStringList{} << Variables{} << QString() << defaultPlatform;
    }

    void aFailedStartNamesTheDisplaysThatQtTried()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Variables, variables);
        QFETCH(QString, unreachable);
        QFETCH(QString, unstarted);
        const StartFailure failure = startFailure(CommandLine(arguments).argv, environmentOf(variables));
        // Compared separately because a null and an empty QString are equal to QCOMPARE, so the
        // next line alone would accept an empty text where none is due.
        QCOMPARE(failure.unreachable.has_value(), !unreachable.isNull());
        QCOMPARE(QString::fromStdString(failure.unreachable.value_or("")), unreachable);
        QCOMPARE(QString::fromStdString(failure.unstarted), unstarted);
    }

    // The values as Qt 6.4's QByteArray::toUInt(ok, 0) reads them; the greatest is Qt's "none".
    void theVisualAskedForIsReadAsQtReadsIt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("visual");
        // Stands for an empty result, so that the column can be a plain int.
        const int none = -1;
        QTest::newRow("none asked for") << QStringList{"-style", "fusion"} << none;
        // This row and the next three write the same number in four bases: 0x21 is 2 * 16 + 1, 041
        // is 4 * 8 + 1 and 0b100001 is 32 + 1, each of them 33.
        QTest::newRow("decimal") << QStringList{"-visual", "33"} << 33;
        QTest::newRow("hexadecimal") << QStringList{"-visual", "0x21"} << 33;
        QTest::newRow("octal") << QStringList{"-visual", "041"} << 33;
        QTest::newRow("binary") << QStringList{"-visual", "0b100001"} << 33;
        // Zero is a request like any other and must not be taken for none.
        QTest::newRow("zero") << QStringList{"--visual", "0"} << 0;
        QTest::newRow("blanks and a plus") << QStringList{"-visual", " +1 "} << 1;
        // The leading zero makes the number octal, where 8 is no digit; it is not read again as
        // decimal 8.
        QTest::newRow("a wrong octal digit") << QStringList{"-visual", "08"} << none;
        QTest::newRow("negative") << QStringList{"-visual", "-1"} << none;
        QTest::newRow("the greatest, Qt's none") << QStringList{"-visual", "4294967295"} << none;
        // This is 2 to the power of 32, one more than 32 unsigned bits hold; it must not wrap
        // round to 0.
        QTest::newRow("too great") << QStringList{"-visual", "4294967296"} << none;
        QTest::newRow("a word") << QStringList{"-visual", "truecolor"} << none;
        QTest::newRow("empty") << QStringList{"-visual", ""} << none;
        QTest::newRow("the last of two, as Qt takes it") << QStringList{"-visual", "0x21", "-visual", "1"} << 1;
        // The first -visual is the window title here, so the 1 after it belongs to no option. In
        // the next row a second -visual follows the title and its 2 counts.
        QTest::newRow("the value of another option") << QStringList{"-qwindowtitle", "-visual", "1"} << none;
        QTest::newRow("after another option's value") << QStringList{"-qwindowtitle", "-visual", "-visual", "2"} << 2;
    }

    void theVisualAskedForIsReadAsQtReadsIt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, visual);
        const std::optional<unsigned> read = requestedVisual(CommandLine(arguments).argv);
        QCOMPARE(read ? int(*read) : -1, visual);
    }

    // Qt's messages as the platform plugins of Qt 6.4 write them when they fail.
    void onlyDisplaysThatDoNotAnswerAreAConnectionFailure_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<bool>("connectionFailed");
        // Each message is a logging category followed by its text. The two reports of an
        // unanswered display and the two of a plugin that did not load are combined below in
        // different orders.
        const PlatformMessage noX{"qt.qpa.xcb", "could not connect to display :99"};
        const PlatformMessage noWayland{"", "Failed to create wl_display (No such file or directory)"};
        const PlatformMessage xcbDidNotLoad{
                "qt.qpa.plugin", R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"};
        const PlatformMessage waylandDidNotLoad{
                "qt.qpa.plugin", R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)"};
        const PlatformMessage runtimeFolder{"default", "QStandardPaths: XDG_RUNTIME_DIR not set"};
        // A failed plugin counts as a connection failure when the report of its own display comes
        // before it. The message about the runtime folder neither helps nor hinders.
        QTest::newRow("X does not answer") << Messages{runtimeFolder, noX, xcbDidNotLoad} << true;
        QTest::newRow("neither display answers") << Messages{noWayland, waylandDidNotLoad, noX, xcbDidNotLoad} << true;
        QTest::newRow("a library of the X plugin is broken") << Messages{xcbDidNotLoad} << false;
        // One plugin that failed without a report of its display is enough for false: Wayland's
        // failure is explained, but nothing explains that of xcb. The next row has the same
        // messages with xcb first, so the order of the plugins must not matter.
        QTest::newRow("Wayland does not answer, X's plugin is broken")
                << Messages{noWayland, waylandDidNotLoad, xcbDidNotLoad} << false;
        QTest::newRow("X's plugin is broken, Wayland does not answer")
                << Messages{xcbDidNotLoad, noWayland, waylandDidNotLoad} << false;
        QTest::newRow("no plugin of the name")
                << Messages{{"qt.qpa.plugin", R"(Could not find the Qt platform plugin "nosuch" in "")"}} << false;
        // The display's report alone is not enough; some plugin must have failed to load as well.
        QTest::newRow("a report of no plugin's failure") << Messages{noX} << false;
    }

    void onlyDisplaysThatDoNotAnswerAreAConnectionFailure()
    {
        QFETCH(Messages, messages);
        QFETCH(bool, connectionFailed);
        // The qualification is needed: the variable that QFETCH declares has the function's name
        // and hides it.
        QCOMPARE(startup::connectionFailed(messages), connectionFailed);
    }
};

// Creates no application object, so these tests run without a display, just as the code they call
// runs before Qt is started.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
