#include "app/startup/commandline.h"

#include "version.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The length of the well-formed UTF-8 sequence that `text` starts with; 0 for none.
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    // The least second byte and the greatest keep out overlong forms, surrogates and code
    // points beyond U+10FFFF.
    std::size_t length = 0;
    unsigned char least = 0x80, greatest = 0xBF;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        least = first == 0xE0 ? 0xA0 : 0x80;
        greatest = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        least = first == 0xF0 ? 0x90 : 0x80;
        greatest = first == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || text.size() < length || byte(1) < least || byte(1) > greatest)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

// An argument that is neither one of Qt's options nor such an option's value.
struct OwnArgument
{
    std::string_view text;
    enum Kind { Option, Operand, MissingValue } kind;
};

// The arguments after the program's name that are neither Qt's options nor their values; the
// ones after "--" are operands, and Qt's option that ends the line without its value is one too.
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
            own.push_back({argument, OwnArgument::Option});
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
    return StartRequest::UnknownArgument;
}

// `text` as a terminal shows it without acting on it: control characters, C1 controls
// included, and bytes that are no UTF-8 are written as \xNN, a backslash as two.
std::string escaped(std::string_view text)
{
    static constexpr char digits[] = "0123456789abcdef";
    const auto hex = [](std::string &out, unsigned char byte) {
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text.substr(i));
        const auto first = static_cast<unsigned char>(text[i]);
        const bool c1 = length == 2 && first == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || first < 0x20 || first == 0x7F || c1) {
            for (std::size_t end = i + std::max<std::size_t>(length, 1); i < end; ++i)
                hex(out, static_cast<unsigned char>(text[i]));
            continue;
        }
        if (first == '\\')
            out += '\\';
        out += text.substr(i, length);
        i += length;
    }
    return out;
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

Environment processEnvironment()
{
    return [](const char *name) { return std::getenv(name); };
}

std::string_view refusedArgument(std::span<char *const> arguments)
{
    const std::vector<OwnArgument> own = ownArguments(arguments);
    if (own.empty())
        return {};
    const StartRequest request = requestOf(own.front());
    if (request != StartRequest::UnknownArgument && request != StartRequest::MissingValue)
        return {};
    return own.front().text;
}

StartRequest startRequest(std::span<char *const> arguments, const Environment &environment)
{
    const std::vector<OwnArgument> own = ownArguments(arguments);
    if (!own.empty())
        return requestOf(own.front());
    const bool display =
            isSet(environment("DISPLAY")) || isSet(environment("WAYLAND_DISPLAY")) || qtValue(arguments, "-display");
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
    case StartRequest::UnknownArgument:
        return Answer{"bolmira: unknown option '" + escaped(argument) + "'; 'bolmira --help' lists the options\n", true,
                      1};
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

std::optional<std::string> scaleFactorWarning(const Environment &environment)
{
    const char *value = environment("QT_SCALE_FACTOR");
    if (!isSet(value))
        return std::nullopt;
    // Read as Qt reads it: blanks around the number and a leading plus are allowed.
    std::string_view number = value;
    const std::size_t first = number.find_first_not_of(" \t\n\v\f\r");
    number = first == std::string_view::npos ? std::string_view{} : number.substr(first);
    number = number.substr(0, number.find_last_not_of(" \t\n\v\f\r") + 1);
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factor);
    if (error == std::errc{} && end == number.data() + number.size() && std::isfinite(factor) && factor > 0)
        return std::nullopt;
    return "bolmira: QT_SCALE_FACTOR '" + escaped(value) + "' is not a positive number; it is ignored\n";
}

StartFailure startFailure(std::span<char *const> arguments, const Environment &environment)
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
        displays.push_back(escaped(x11));
    if (tried("wayland") && isSet(wayland))
        displays.push_back(escaped(wayland));
    const std::string unstarted = platform ? "bolmira: cannot start Qt's platform '" + escaped(platform) + "'\n"
                                           : std::string("bolmira: cannot start Qt's default platform\n");
    if (displays.empty())
        return {unstarted, unstarted};
    std::string line = "bolmira: cannot connect to display " + displays.front();
    if (displays.size() > 1)
        line += " or " + displays.back();
    return {line + '\n', unstarted};
}

} // namespace startup
