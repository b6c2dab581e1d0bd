#pragma once

#include "app/startup/environment.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace startup {

// What a start asks for before any window is made.
enum class StartRequest { Play, Help, Version, UnknownOption, UnexpectedArgument, MissingValue, NoDisplay };

// The request of a start with `arguments` (the program's name first) in `environment`.
// Qt's own options, and their values, are left to Qt; "--" ends the options; any other
// option is unknown, and an argument that is no option (any after "--" included) is
// unexpected, as the program takes none.
StartRequest startRequest(std::span<char *const> arguments, const Environment &environment);

// The argument that an UnknownOption, UnexpectedArgument or MissingValue request names;
// empty for any other.
std::string_view refusedArgument(std::span<char *const> arguments);

// What is printed for a request that ends the program at once.
struct Answer
{
    std::string text;
    bool isError;
    int status;
};

// The answer to a request that needs no window; nothing for Play. `argument` is the one
// that a refusing request names, echoed with its control characters escaped.
std::optional<Answer> answerOf(StartRequest request, std::string_view argument = {});

// Prints the answer to this start, if it needs no window, and gives its exit status.
std::optional<int> answerWithoutWindow(int argc, char *argv[]);

// The value given to Qt's option `name` (such as "-display"), the last one when it is given
// more than once, as Qt takes it; nullptr when it is not given.
const char *qtOptionValue(std::span<char *const> arguments, std::string_view name);

// The platform that Qt is told to start, from -platform or QT_QPA_PLATFORM; nullptr for Qt's own choice.
const char *namedPlatform(std::span<char *const> arguments, const Environment &environment);

} // namespace startup
