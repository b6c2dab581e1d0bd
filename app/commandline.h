#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

// What a start asks for before any window is made.
enum class StartRequest { Play, Help, Version, NoDisplay };

// Looks up an environment variable; nullptr when it is not set.
using Environment = std::function<const char *(const char *name)>;

// The request of a start with `arguments` (the program's name first) in `environment`.
// Arguments other than --help, -h and --version are left to Qt, as before.
StartRequest startRequest(std::span<char *const> arguments, const Environment &environment);

// What is printed for a request that ends the program at once.
struct Answer {
    std::string text;
    bool isError;
    int status;
};

// The answer to a request that needs no window; nothing for Play.
std::optional<Answer> answerOf(StartRequest request);

// Prints the answer to this start, if it needs no window, and gives its exit status.
std::optional<int> answerWithoutWindow(int argc, char *argv[]);
