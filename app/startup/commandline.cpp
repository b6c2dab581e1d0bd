#include "app/startup/commandline.h"

#include "version.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

struct QtOption {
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

// The arguments after the program's name that are neither Qt's options nor their values.
std::vector<std::string_view> ownArguments(std::span<char *const> arguments)
{
    std::vector<std::string_view> own;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const QtOption *option = qtOption(argument);
        if (!option)
            own.push_back(argument);
        else if (option->value != Value::None && singleDash(argument) == option->name)
            ++i;
    }
    return own;
}

// The value of Qt's option `name`, or nullptr when it is not given.
const char *qtValue(std::span<char *const> arguments, std::string_view name)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (singleDash(arguments[i]) == name)
            return arguments[i + 1];
    }
    return nullptr;
}

bool isSet(const char *value)
{
    return value && *value;
}

// The platform that Qt is told to start, from -platform or QT_QPA_PLATFORM; nullptr for Qt's own choice.
const char *namedPlatform(std::span<char *const> arguments, const Environment &environment)
{
    if (const char *platform = qtValue(arguments, "-platform"))
        return platform;
    const char *platform = environment("QT_QPA_PLATFORM");
    return isSet(platform) ? platform : nullptr;
}

std::string helpText()
{
    std::string text = "Usage: bolmira [--help | --version] [QT-OPTION...]\n"
                       "Tic-tac-toe for two people, or against the computer at three levels.\n"
                       "\n"
                       "  -h, --help     show this help and exit\n"
                       "      --version  show the version and exit\n"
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

Environment processEnvironment()
{
    return [](const char *name) { return std::getenv(name); };
}

std::string_view unknownArgument(std::span<char *const> arguments)
{
    for (std::string_view argument : ownArguments(arguments)) {
        if (argument != "--help" && argument != "-h" && argument != "--version")
            return argument;
    }
    return {};
}

StartRequest startRequest(std::span<char *const> arguments, const Environment &environment)
{
    for (std::string_view argument : ownArguments(arguments)) {
        if (argument == "--help" || argument == "-h")
            return StartRequest::Help;
        if (argument == "--version")
            return StartRequest::Version;
        return StartRequest::UnknownArgument;
    }
    const bool display = isSet(environment("DISPLAY")) || isSet(environment("WAYLAND_DISPLAY"))
        || qtValue(arguments, "-display");
    if (!displayComesFromEnvironment || display || namedPlatform(arguments, environment))
        return StartRequest::Play;
    return StartRequest::NoDisplay;
}

std::optional<Answer> answerOf(StartRequest request, std::string_view unknown)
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
    case StartRequest::UnknownArgument:
        return Answer{"bolmira: unknown option '" + std::string(unknown) + "'; 'bolmira --help' lists the options\n",
                      true, 1};
    case StartRequest::NoDisplay:
        return Answer{"bolmira: no display to show its windows on: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                      true, 1};
    }
    return std::nullopt;
}

std::optional<int> answerWithoutWindow(int argc, char *argv[])
{
    const std::span<char *const> arguments{argv, static_cast<std::size_t>(argc)};
    const std::optional<Answer> answer =
        answerOf(startRequest(arguments, processEnvironment()), unknownArgument(arguments));
    if (!answer)
        return std::nullopt;
    if (write(answer->text, answer->isError ? stderr : stdout))
        return answer->status;
    const std::string failure = std::string("bolmira: cannot write the answer: ") + std::strerror(errno) + '\n';
    std::fputs(failure.c_str(), stderr);
    return 1;
}

std::string startFailure(std::span<char *const> arguments, const Environment &environment)
{
    const char *platform = namedPlatform(arguments, environment);
    const auto tried = [platform](std::string_view plugin) {
        return !platform || std::string_view(platform).find(plugin) != std::string_view::npos;
    };
    const char *x11 = qtValue(arguments, "-display");
    if (!x11)
        x11 = environment("DISPLAY");
    const char *wayland = environment("WAYLAND_DISPLAY");
    std::vector<std::string> displays;
    if (tried("xcb") && isSet(x11))
        displays.emplace_back(x11);
    if (tried("wayland") && isSet(wayland))
        displays.emplace_back(wayland);
    if (displays.empty())
        return "bolmira: cannot start Qt's platform '" + std::string(platform ? platform : "") + "'\n";
    std::string line = "bolmira: cannot connect to display " + displays.front();
    if (displays.size() > 1)
        line += " or " + displays.back();
    return line + '\n';
}

} // namespace startup
