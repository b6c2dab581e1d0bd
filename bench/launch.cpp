// Runs a program until its first frame is on the X server, then reports how long that took
// and how much memory the program held by then.
//
// usage: launch PROGRAM [ARGS...]
// The X server itself tells when the frame is there: the first drawing into a top-level
// window after that window was mapped, as the DAMAGE extension reports it for the root
// window. This needs nothing of the program, so any program is measured the same way.
// Prints "first_frame_ms T", the time from just before the program's start, and then
// "peak_rss_kib N" once the program, killed at that moment, has ended. Exit status 0,
// or 1 when the program ended or showed nothing within 30 s.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Sends every drawing onto the screen as a DamageNotify event of its own, and every map
// of a top-level window as a MapNotify event, both in the order the server does them.
bool watchScreen(xcb_connection_t *x, xcb_window_t root)
{
    const std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
            xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr), &std::free);
    if (!version)
        return false;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    const xcb_void_cookie_t created =
            xcb_damage_create_checked(x, xcb_generate_id(x), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_generic_error_t *error = xcb_request_check(x, created);
    std::free(error);
    return error == nullptr;
}

pid_t start(char *argv[])
{
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

// Waits for the first drawing into a window mapped since the program started; false when
// the program ended first or `deadline` passed.
bool waitForFirstFrame(xcb_connection_t *x, uint8_t damageNotify, pid_t child, long long deadline)
{
    bool mapped = false;
    while (monotonicNanoseconds() < deadline) {
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == child)
            return false;
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                return false;
            pollfd ready{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&ready, 1, 100);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        bool painted = false;
        if (type == XCB_MAP_NOTIFY)
            mapped = true;
        if (type == damageNotify && mapped) {
            const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            painted = damage->area.width > 0 && damage->area.height > 0;
        }
        std::free(event);
        if (painted)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int screen = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screen);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (xcb_connection_has_error(x) || !damage || !damage->present) {
        std::fputs("launch: no X display with the DAMAGE extension\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    if (!watchScreen(x, root)) {
        std::fputs("launch: cannot watch the screen\n", stderr);
        return 2;
    }

    const long long started = monotonicNanoseconds();
    const pid_t child = start(argv + 1);
    const bool shown = waitForFirstFrame(x, damage->first_event + XCB_DAMAGE_NOTIFY, child, started + 30'000'000'000LL);
    if (shown) {
        std::printf("first_frame_ms %.3f\n", static_cast<double>(monotonicNanoseconds() - started) / 1e6);
        std::fflush(stdout);
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) { }
    std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
    xcb_disconnect(x);
    return shown ? 0 : 1;
}
