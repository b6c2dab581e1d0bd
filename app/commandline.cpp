/*
 * Sorts a start into playing or an answer printed without a window. answerWithoutWindow passes the
 * arguments and std::getenv to startRequest, has answerOf turn the request into text, stream and
 * status, and prints it. For Play an empty optional travels back, which tells the caller to go on.
 * The environment comes in as a function, so the sorting itself reads no global state.
 */
#include "app/commandline.h"

#include "version.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Windows and macOS always have their desktop; X and Wayland are found through the environment.
#if defined(_WIN32) || defined(__APPLE__)
constexpr bool displayComesFromEnvironment = false;
#else
constexpr bool displayComesFromEnvironment = true;
#endif

bool isSet(const Environment &environment, const char *name)
{
    // A variable set to an empty string counts as not set.
    const char *value = environment(name);
    return value && *value;
}

// Qt takes the platform plugin from QT_QPA_PLATFORM or -platform; a platform named so
// needs no display from the environment (offscreen, vnc), and Qt reports its own failures.
bool namesPlatform(std::span<char *const> arguments, const Environment &environment)
{
    for (std::string_view argument : arguments) {
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return isSet(environment, "QT_QPA_PLATFORM");
}

} // namespace

StartRequest startRequest(std::span<char *const> arguments, const Environment &environment)
{
    // Skips the program's name; an empty span has none, and subspan(1) on it would be undefined.
    // The first match wins, so "--version --help" gives Version.
    for (std::string_view argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        if (argument == "--help" || argument == "-h")
            return StartRequest::Help;
        if (argument == "--version")
            return StartRequest::Version;
    }
    // Help and version have returned by now, so both work without a display.
    const bool display = isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY");
    if (!displayComesFromEnvironment || display || namesPlatform(arguments, environment))
        return StartRequest::Play;
    return StartRequest::NoDisplay;
}

std::optional<Answer> answerOf(StartRequest request)
{
    switch (request) {
    case StartRequest::Play:
        return std::nullopt;
    case StartRequest::Help:
        return Answer{"Usage: bolmira [--help | --version]\n"
                      "Tic-tac-toe for two people, or against the computer at three levels.\n"
                      "\n"
                      "  -h, --help     show this help and exit\n"
                      "      --version  show the version and exit\n"
                      "\n"
                      "Qt's own options, such as -platform NAME, are accepted too.\n",
                      false, 0};
    case StartRequest::Version:
        return Answer{"bolmira " + std::to_string(version::major) + '.' + std::to_string(version::minor) + '.'
                          + std::to_string(version::revision) + '\n',
                      false, 0};
    case StartRequest::NoDisplay:
        return Answer{"bolmira: no display to show its windows on: neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                      true, 1};
    }
    // Reached only by a value outside the enumeration, since each named case returns above.
    return std::nullopt;
}

std::optional<int> answerWithoutWindow(int argc, char *argv[])
{
    const std::optional<Answer> answer =
        answerOf(startRequest({argv, static_cast<std::size_t>(argc)}, [](const char *name) { return std::getenv(name); }));
    if (!answer)
        return std::nullopt;
    // fputs adds no newline, so each text ends with its own.
    std::fputs(answer->text.c_str(), answer->isError ? stderr : stdout);
    return answer->status;
}
