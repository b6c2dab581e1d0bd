#include "platform/nativelauncher.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace platform {

namespace {

// A path that holds a zero byte names no file: the system would see a shorter path.
bool isWhole(const std::string &path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

// Runs in the child after fork: only calls that are safe there. The program is started by a second
// child that the first leaves behind at once, so it never becomes our child and never a zombie.
// A failed exec sends its errno through `report`; a successful one closes it.
[[noreturn]] void startOrphan(const char *path, int report)
{
    const pid_t program = fork();
    if (program < 0)
        _exit(1);
    if (program == 0) {
        char *const argv[] = {const_cast<char *>(path), nullptr};
        execve(path, argv, environ);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
        _exit(127);
    }
    _exit(0);
}

} // namespace

bool NativeLauncher::isOrdinaryFile(const std::string &path) const
{
    struct stat info
    { };
    if (!isWhole(path) || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // A leading dot hides a file on these desktops.
    const std::string::size_type slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return !name.empty() && name.front() != '.';
}

bool NativeLauncher::start(const std::string &path)
{
    if (!isWhole(path))
        return false;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0)
        startOrphan(path.c_str(), report[1]);
    close(report[1]);
    if (child < 0) {
        close(report[0]);
        return false;
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    int error = 0;
    ssize_t got = 0;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) { }
    close(report[0]);
    return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace platform
