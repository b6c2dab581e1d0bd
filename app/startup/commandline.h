#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace startup {

// What a start asks for before any window is made.
enum class StartRequest { Play, Help, Version, UnknownArgument, MissingValue, NoDisplay };

// Looks up an environment variable; nullptr when it is not set.
using Environment = std::function<const char *(const char *name)>;

// The program's own environment.
Environment processEnvironment();

// The request of a start with `arguments` (the program's name first) in `environment`.
// Qt's own options, and their values, are left to Qt; "--" ends the options; any other
// argument is unknown, and so is any after "--", as the program takes none.
StartRequest startRequest(std::span<char *const> arguments, const Environment &environment);

// The argument that an UnknownArgument or MissingValue request names; empty for any other.
std::string_view refusedArgument(std::span<char *const> arguments);

// What is printed for a request that ends the program at once.
struct Answer
{
    std::string text;
    bool isError;
    int status;
};

// The answer to a request that needs no window; nothing for Play. `argument` is the one
// that an UnknownArgument or MissingValue request names, echoed with its control
// characters escaped.
std::optional<Answer> answerOf(StartRequest request, std::string_view argument = {});

// Prints the answer to this start, if it needs no window, and gives its exit status.
std::optional<int> answerWithoutWindow(int argc, char *argv[]);

// The warning line for a scale factor in QT_SCALE_FACTOR that Qt would fail on (a value
// that is no number, or not a positive finite one), which is then to be ignored; nothing
// for a usable factor, an empty one or none.
std::optional<std::string> scaleFactorWarning(const Environment &environment);

// The lines that say why no window could be shown when Qt's platform did not start: when no
// display answered, the displays that were named; for any other cause, or when no display
// was named, the platform that was asked for.
struct StartFailure
{
    std::string unreachable;
    std::string unstarted;
};

StartFailure startFailure(std::span<char *const> arguments, const Environment &environment);

} // namespace startup
