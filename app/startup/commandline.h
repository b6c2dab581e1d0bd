#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace startup {

// What a start asks for before any window is made.
enum class StartRequest { Play, Help, Version, UnknownArgument, NoDisplay };

// Looks up an environment variable; nullptr when it is not set.
using Environment = std::function<const char *(const char *name)>;

// The program's own environment.
Environment processEnvironment();

// The request of a start with `arguments` (the program's name first) in `environment`.
// Qt's own options, and their values, are left to Qt; any other argument is unknown.
StartRequest startRequest(std::span<char *const> arguments, const Environment &environment);

// The first argument that is neither the program's nor Qt's; empty when there is none.
std::string_view unknownArgument(std::span<char *const> arguments);

// What is printed for a request that ends the program at once.
struct Answer {
    std::string text;
    bool isError;
    int status;
};

// The answer to a request that needs no window; nothing for Play. `unknown` is the
// argument that an UnknownArgument request names.
std::optional<Answer> answerOf(StartRequest request, std::string_view unknown = {});

// Prints the answer to this start, if it needs no window, and gives its exit status.
std::optional<int> answerWithoutWindow(int argc, char *argv[]);

// The line that says why no window could be shown when Qt's platform did not start: the
// displays that were named, or the platform when no display was.
std::string startFailure(std::span<char *const> arguments, const Environment &environment);

} // namespace startup
