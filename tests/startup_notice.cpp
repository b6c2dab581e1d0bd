// Starts the program given on the X display with a startup notification ID, as a launcher
// does for a menu entry with StartupNotify=true, and watches the root window for the
// notices: passes once the program has sent "remove" for its ID, its splash made by then,
// and the splash is shown. The program's menu entry, given after it, must ask for that.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; start() copies the variables from it.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
// Only a run that hangs waits this long; a loaded machine takes seconds.
constexpr auto patience = std::chrono::seconds(60);

// The one connection every helper uses; main opens it before calling any of them.
xcb_connection_t *x;

xcb_atom_t atom(const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
            &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The text of a window's property, empty when it has none.
std::string textProperty(xcb_window_t window, xcb_atom_t property)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &std::free);
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::vector<xcb_window_t> children(xcb_window_t window)
{
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
            xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr), &std::free);
    if (!reply)
        return {};
    const xcb_window_t *first = xcb_query_tree_children(reply.get());
    return {first, first + xcb_query_tree_children_length(reply.get())};
}

// The program's splash, framed or not: its window of 484 x 309 pixels whose WM_CLASS names it.
std::optional<xcb_window_t> splashWindow(xcb_window_t root)
{
    for (xcb_window_t top : children(root)) {
        std::vector<xcb_window_t> candidates = children(top);
        candidates.push_back(top);
        for (xcb_window_t window : candidates) {
            const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                    xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
            if (geometry && geometry->width == 484 && geometry->height == 309
                && textProperty(window, XCB_ATOM_WM_CLASS).rfind(std::string("bolmira\0", 8), 0) == 0)
                return window;
        }
    }
    return std::nullopt;
}

bool isShown(xcb_window_t window)
{
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr), &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The value of `key` in the [Desktop Entry] group of the menu entry at `path`, empty when it
// has none.
std::string entryValue(const char *path, const std::string &key)
{
    std::ifstream entry(path);
    bool inGroup = false;
    for (std::string line; std::getline(entry, line);) {
        if (line.rfind('[', 0) == 0)
            inGroup = line == "[Desktop Entry]";
        else if (inGroup && line.rfind(key + '=', 0) == 0)
            return line.substr(key.size() + 1);
    }
    return {};
}

// Gives the process ID, or -1 if the program could not be started. The path is used as it stands,
// without a search through PATH.
pid_t start(const char *program, const std::string &id)
{
    // The new ID goes in first and an inherited one is left out, so the program finds exactly one.
    std::vector<std::string> variables{"DESKTOP_STARTUP_ID=" + id};
    for (char **variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "DESKTOP_STARTUP_ID=", 19) != 0)
            variables.emplace_back(*variable);
    // The pointers lead into the strings of `variables`, so they are taken only once that vector
    // has stopped growing; the null pointer ends the list.
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    char *arguments[] = {const_cast<char *>(program), nullptr};
    pid_t pid = 0;
    return posix_spawn(&pid, program, nullptr, nullptr, arguments, environment.data()) == 0 ? pid : -1;
}

// Collects the notices sent to the root window, each in 20-byte pieces, until `done` holds
// for one of them or the patience runs out.
template<class Done>
bool watchNotices(Done done)
{
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom("_NET_STARTUP_INFO");
    std::string notice;
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        pollfd descriptor{xcb_get_file_descriptor(x), POLLIN, 0};
        // Waits at most 100 ms, so the deadline is checked even when nothing arrives, and events
        // xcb queued while reading a reply are still picked up although they do not wake poll.
        poll(&descriptor, 1, 100);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            // The top bit marks an event sent by another client rather than made by the server, as
            // these notices are, so it is masked off before comparing.
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            // The first piece of a notice has the "begin" type and drops whatever was left
            // unfinished; the pieces after it have the other type.
            if (message->type == begin)
                notice.clear();
            else if (message->type != more)
                continue;
            const char *piece = reinterpret_cast<const char *>(message->data.data8);
            // A piece without a zero byte is full and more must follow. A notice of 45 characters
            // comes as 20, 20 and 5; one of 40 needs a third piece holding just the zero.
            const std::size_t length = strnlen(piece, 20);
            notice.append(piece, length);
            if (length == 20)
                continue;
            std::printf("notice: %s\n", notice.c_str());
            if (done(notice))
                return true;
            notice.clear();
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM MENU_ENTRY\n", argv[0]);
        return 2;
    }
    // Without it a launcher gives the program no ID and shows no busy cursor while it starts.
    if (const std::string notify = entryValue(argv[2], "StartupNotify"); notify != "true") {
        std::printf("FAIL: the menu entry says StartupNotify=%s, not true\n", notify.c_str());
        return 1;
    }
    x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::printf("FAIL: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Launchers and the window manager get the notices as property-change events of the root.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const std::string id = "bolmira-notice-" + std::to_string(getpid()) + "_TIME0";
    const pid_t program = start(argv[1], id);
    if (program < 0) {
        std::printf("FAIL: cannot start %s\n", argv[1]);
        return 1;
    }
    int failed = 0;
    std::optional<xcb_window_t> splash;
    const bool removed = watchNotices([&](const std::string &notice) {
        if (notice.rfind("remove:", 0) != 0 || notice.find("ID=" + id) == std::string::npos)
            return false;
        splash = splashWindow(root);
        return true;
    });
    if (!removed) {
        std::printf("FAIL: the program did not remove its startup notice %s\n", id.c_str());
        failed = 1;
    } else if (!splash) {
        std::printf("FAIL: the notice was removed before the splash was made\n");
        failed = 1;
    } else {
        const auto deadline = Clock::now() + patience;
        while (!isShown(*splash) && Clock::now() < deadline)
            usleep(50000);
        std::printf("the splash, window 0x%x, is %s\n", *splash, isShown(*splash) ? "shown" : "not shown");
        failed = !isShown(*splash);
    }
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    xcb_disconnect(x);
    if (!failed)
        std::printf("PASS\n");
    return failed;
}
