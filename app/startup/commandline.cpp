#include "app/startup/commandline.h"

#include "app/startup/terminaltext.h"

#include "version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace startup {

namespace {

// Windows and macOS always have their desktop; X and Wayland are found through the environment.
#if defined(_WIN32) || defined(__APPLE__)
constexpr bool displayComesFromEnvironment = false;
#else
constexpr bool displayComesFromEnvironment = true;
#endif

// How an option of Qt's takes its value: none, the next argument, or also joined by '='.
enum class Value { None, Next, NextOrJoined };

struct QtOption
{
    std::string_view name;
    Value value;
    std::string_view placeholder;
};

// The options that QGuiApplication, QApplication and the X11 platform take from the command line.
constexpr QtOption qtOptions[] = {
        {"-platform", Value::Next, "NAME"},
        {"-platformpluginpath", Value::Next, "PATH"},
        {"-platformtheme", Value::Next, "NAME"},
        {"-plugin", Value::Next, "NAME"},
        {"-qwindowgeometry", Value::Next, "GEOMETRY"},
        {"-qwindowicon", Value::Next, "ICON"},
        {"-qwindowtitle", Value::Next, "TITLE"},
        {"-reverse", Value::None, ""},
        {"-session", Value::Next, "ID"},
        {"-style", Value::NextOrJoined, "NAME"},
        {"-stylesheet", Value::NextOrJoined, "FILE"},
        {"-widgetcount", Value::None, ""},
        {"-qmljsdebugger", Value::NextOrJoined, "PORT"},
        {"-testability", Value::None, ""},
        {"-display", Value::Next, "DISPLAY"},
        {"-geometry", Value::Next, "GEOMETRY"},
        {"-title", Value::Next, "TITLE"},
        {"-icon", Value::Next, "ICON"},
        {"-name", Value::Next, "NAME"},
        {"-visual", Value::Next, "ID"},
};

// Qt reads "--style" as "-style".
std::string_view singleDash(std::string_view argument)
{
    return argument.starts_with("--") ? argument.substr(1) : argument;
}

// The option of Qt's that `argument` is, joined value included; nullptr for none.
const QtOption *qtOption(std::string_view argument)
{
    const std::string_view option = singleDash(argument);
    for (const QtOption &known : qtOptions) {
        if (option == known.name)
            return &known;
        if (known.value == Value::NextOrJoined && option.starts_with(known.name)
            && option.substr(known.name.size()).starts_with('='))
            return &known;
    }
    return nullptr;
}

// A lone "-" names standard input where a program reads files: an operand, as a file name is.
bool isOption(std::string_view argument)
{
    return argument.size() > 1 && argument.starts_with('-');
}

// An argument that is neither one of Qt's options nor such an option's value.
struct OwnArgument
{
    std::string_view text;
    enum Kind { Option, Operand, MissingValue } kind;
};

// The arguments after the program's name that are neither Qt's options nor their values: an
// operand is one that is no option, as every one after "--" is; Qt's option that ends the line
// without its value is one too.
std::vector<OwnArgument> ownArguments(std::span<char *const> arguments)
{
    std::vector<OwnArgument> own;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            for (++i; i < arguments.size(); ++i)
                own.push_back({arguments[i], OwnArgument::Operand});
            break;
        }
        const QtOption *option = qtOption(argument);
        if (!option)
            own.push_back({argument, isOption(argument) ? OwnArgument::Option : OwnArgument::Operand});
        else if (option->value != Value::None && singleDash(argument) == option->name && ++i == arguments.size())
            own.push_back({argument, OwnArgument::MissingValue});
    }
    return own;
}

// The request that `argument` makes.
StartRequest requestOf(const OwnArgument &argument)
{
    if (argument.kind == OwnArgument::MissingValue)
        return StartRequest::MissingValue;
    if (argument.kind == OwnArgument::Option && (argument.text == "--help" || argument.text == "-h"))
        return StartRequest::Help;
    if (argument.kind == OwnArgument::Option && argument.text == "--version")
        return StartRequest::Version;
    return argument.kind == OwnArgument::Option ? StartRequest::UnknownOption : StartRequest::UnexpectedArgument;
}

std::string helpText()
{
    std::string text = "Usage: bolmira [--help | --version] [QT-OPTION...] [--]\n"
                       "Tic-tac-toe for two people, or against the computer at three levels.\n"
                       "\n"
                       "  -h, --help     show this help and exit\n"
                       "      --version  show the version and exit\n"
                       "      --         end the options\n"
                       "\n"
                       "Qt's own options are accepted too:\n";
    std::string line = " ";
    for (const QtOption &option : qtOptions) {
        std::string entry = ' ' + std::string(option.name);
        if (option.value != Value::None)
            entry += ' ' + std::string(option.placeholder);
        if (line.size() + entry.size() > 78) {
            text += line + '\n';
            line.resize(1); // Keeps the indent.
        }
        line += entry;
    }
    return text + line + '\n';
}

// Writes `text` whole to `stream`; false when it could not.
bool write(const std::string &text, std::FILE *stream)
{
    return std::fputs(text.c_str(), stream) != EOF && std::fflush(stream) != EOF;
}

} // namespace

const char *qtOptionValue(std::span<char *const> arguments, std::string_view name)
{
    // Qt reads each option with its value, so a value that looks like an option is none, and
    // the last of the same name counts.
    const char *value = nullptr;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const QtOption *option = qtOption(arguments[i]);
        if (!option || option->value == Value::None || singleDash(arguments[i]) != option->name)
            continue;
        if (++i == arguments.size())
            break;
        if (option->name == name)
            value = arguments[i];
    }
    return value;
}

const char *namedPlatform(std::span<char *const> arguments, const Environment &environment)
{
    if (const char *platform = qtOptionValue(arguments, "-platform"))
        return platform;
    const char *platform = environment("QT_QPA_PLATFORM");
    return isSet(platform) ? platform : nullptr;
}

std::string_view refusedArgument(std::span<char *const> arguments)
{
    const std::vector<OwnArgument> own = ownArguments(arguments);
    if (own.empty())
        return {};
    const StartRequest request = requestOf(own.front());
    if (request == StartRequest::Help || request == StartRequest::Version)
        return {};
    return own.front().text;
}

StartRequest startRequest(std::span<char *const> arguments, const Environment &environment)
{
    const std::vector<OwnArgument> own = ownArguments(arguments);
    if (!own.empty())
        return requestOf(own.front());
    const bool display = isSet(environment("DISPLAY")) || isSet(environment("WAYLAND_DISPLAY"))
            || qtOptionValue(arguments, "-display");
    if (!displayComesFromEnvironment || display || namedPlatform(arguments, environment))
        return StartRequest::Play;
    return StartRequest::NoDisplay;
}

std::optional<Answer> answerOf(StartRequest request, std::string_view argument)
{
    switch (request) {
    case StartRequest::Play:
        return std::nullopt;
    case StartRequest::Help:
        return Answer{helpText(), false, 0};
    case StartRequest::Version:
        return Answer{"bolmira " + std::to_string(version::major) + '.' + std::to_string(version::minor) + '.'
                              + std::to_string(version::revision) + '\n',
                      false, 0};
    case StartRequest::UnknownOption:
        return Answer{"bolmira: unknown option '" + escaped(argument) + "'; 'bolmira --help' lists the options\n", true,
                      1};
    case StartRequest::UnexpectedArgument:
        return Answer{"bolmira: unexpected argument '" + escaped(argument) + "'; 'bolmira --help' lists the options\n",
                      true, 1};
    case StartRequest::MissingValue:
        return Answer{"bolmira: option '" + escaped(argument) + "' needs a value; 'bolmira --help' lists the options\n",
                      true, 1};
    case StartRequest::NoDisplay:
        return Answer{"bolmira: no display to show its windows on: neither DISPLAY nor WAYLAND_DISPLAY is set\n", true,
                      1};
    }
    return std::nullopt;
}

std::optional<int> answerWithoutWindow(int argc, char *argv[])
{
    const std::span<char *const> arguments{argv, static_cast<std::size_t>(argc)};
    const std::optional<Answer> answer =
            answerOf(startRequest(arguments, processEnvironment()), refusedArgument(arguments));
    if (!answer)
        return std::nullopt;
    if (write(answer->text, answer->isError ? stderr : stdout))
        return answer->status;
    const std::string failure = std::string("bolmira: cannot write the answer: ") + std::strerror(errno) + '\n';
    std::fputs(failure.c_str(), stderr);
    return 1;
}

} // namespace startup
