#include "app/startup/standardstreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace startup {

void holdClosedStandardStreams()
{
    // A socket that lands on 1 or 2 takes whatever is printed as its own data: the X
    // connection then waits for a reply to Qt's warning.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free descriptor; the ones below are open by now, so it is this one.
        open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    }
}

} // namespace startup
