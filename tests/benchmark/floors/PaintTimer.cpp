// Times a program as a user meets it on an X display: from its start, or from a click on one of
// its windows, to the last drawing on the screen before the screen stays still.
//
//   vornet_paint_timer [--quiet MS] [--then W H X Y]... [--click W H X Y] -- PROGRAM [ARGS...]
//
// The program is started and its first drawing awaited. Each --then clicks at X,Y in the shown
// window of W by H pixels and awaits the drawing it causes, unmeasured. Without --click the
// figure is start to painted; with it, the press of that click to painted. The pointer is moved
// to every click's place first and its hover drawing awaited, so that only the click is timed.
// Prints the figure in milliseconds and ends the program.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Click {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct Options {
    int quietMs = 400;
    std::vector<Click> before;
    std::optional<Click> measured;
    std::vector<char*> program;
};

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "vornet_paint_timer: %s\n", why.c_str());
    std::exit(2);
}

Options parse(int argc, char* argv[])
{
    Options options;
    int i = 1;
    auto number = [&](const char* what) {
        if (i >= argc)
            fail(std::string("missing ") + what);
        return std::atoi(argv[i++]);
    };
    auto click = [&] {
        Click c;
        c.width = number("width");
        c.height = number("height");
        c.x = number("x");
        c.y = number("y");
        return c;
    };
    while (i < argc) {
        const std::string arg = argv[i++];
        if (arg == "--quiet")
            options.quietMs = number("quiet time");
        else if (arg == "--then")
            options.before.push_back(click());
        else if (arg == "--click")
            options.measured = click();
        else if (arg == "--")
            break;
        else
            fail("unknown argument " + arg);
    }
    for (; i < argc; ++i)
        options.program.push_back(argv[i]);
    if (options.program.empty())
        fail("no program given after --");
    options.program.push_back(nullptr);
    return options;
}

class Screen {
public:
    Screen()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot open the display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        // Damage on the root window reports drawing into every window on the screen.
        xcb_damage_create(m_connection, xcb_generate_id(m_connection), m_root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_connection);
    }
    ~Screen() { xcb_disconnect(m_connection); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Waits for drawing, then for the screen to stay still for quietMs; returns the time of the
    // last drawing, or nothing when no drawing came within the time limit.
    std::optional<Clock::time_point> lastDrawing(int quietMs, int limitMs = 20000)
    {
        std::optional<Clock::time_point> last;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == m_damageEvent)
                    last = Clock::now();
                free(event);
            }
            const Clock::time_point now = Clock::now();
            if (now > end)
                return last;
            int wait = quietMs;
            if (last) {
                const auto still = std::chrono::duration_cast<std::chrono::milliseconds>(now - *last);
                if (still.count() >= quietMs)
                    return last;
                wait = quietMs - int(still.count());
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, wait);
            if (xcb_connection_has_error(m_connection))
                fail("the display went away");
        }
    }

    // The place on the screen of X,Y in the viewable window of W by H pixels.
    std::optional<std::pair<int, int>> place(const Click& click)
    {
        const std::optional<xcb_window_t> window = find(m_root, click.width, click.height, 3);
        if (!window)
            return std::nullopt;
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            m_connection,
            xcb_translate_coordinates(m_connection, *window, m_root, int16_t(click.x), int16_t(click.y)),
            nullptr);
        if (!at)
            return std::nullopt;
        std::pair<int, int> result{at->dst_x, at->dst_y};
        free(at);
        return result;
    }

    void movePointer(int x, int y)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(x),
                            int16_t(y), 0);
        xcb_flush(m_connection);
    }

    void pressAndRelease()
    {
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
    }

private:
    std::optional<xcb_window_t> find(xcb_window_t parent, int width, int height, int depth)
    {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr);
        if (!tree)
            return std::nullopt;
        std::optional<xcb_window_t> found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        // The topmost window first: children are listed bottom to top.
        for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0 && !found; --i) {
            const xcb_window_t child = children[i];
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, child), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!viewable)
                continue;
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, child), nullptr);
            if (geometry && geometry->width == width && geometry->height == height)
                found = child;
            free(geometry);
            if (!found && depth > 1)
                found = find(child, width, height, depth - 1);
        }
        free(tree);
        return found;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = parse(argc, argv);
    Screen screen;
    // Whatever still settles from an earlier run is awaited first.
    screen.lastDrawing(options.quietMs / 2, options.quietMs);

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot start the program");
    if (child == 0) {
        execvp(options.program[0], options.program.data());
        std::perror(options.program[0]);
        _exit(127);
    }
    auto stop = [&](int code) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return code;
    };

    const std::optional<Clock::time_point> shown = screen.lastDrawing(options.quietMs);
    if (!shown) {
        std::fprintf(stderr, "vornet_paint_timer: the program drew nothing\n");
        return stop(1);
    }
    double figure = millisecondsBetween(started, *shown);

    std::vector<Click> clicks = options.before;
    if (options.measured)
        clicks.push_back(*options.measured);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const std::optional<std::pair<int, int>> at = screen.place(clicks[i]);
        if (!at) {
            std::fprintf(stderr, "vornet_paint_timer: no shown window of %dx%d\n", clicks[i].width,
                         clicks[i].height);
            return stop(1);
        }
        screen.movePointer(at->first, at->second);
        screen.lastDrawing(options.quietMs, options.quietMs * 2);
        const Clock::time_point pressed = Clock::now();
        screen.pressAndRelease();
        const std::optional<Clock::time_point> painted = screen.lastDrawing(options.quietMs);
        if (!painted) {
            std::fprintf(stderr, "vornet_paint_timer: the click drew nothing\n");
            return stop(1);
        }
        figure = millisecondsBetween(pressed, *painted);
    }
    std::printf("%.1f\n", figure);
    return stop(0);
}
