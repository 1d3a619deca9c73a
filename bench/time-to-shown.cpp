// Launches a program on the current X display and reports, from outside it, how long it
// takes until its 440 x 514 window is mapped and until that window shows the skin at the
// sample points; then its resident memory and its threads once shown. Prints "mapped_ms
// painted_ms rss_kb threads". Qt's pool keeps an idle thread for half a minute, so the threads
// counted then are all that were started.
//
//   time-to-shown SKIN.bmp X,Y [X,Y ...] -- PROGRAM [ARGS ...]
//
// Neither xdotool's --sync (it sleeps half a second between searches) nor one ImageMagick
// screen grab per poll (tens of milliseconds each) resolves a start-up of a few hundred
// milliseconds, so this asks the X server itself: a map notification, then one-pixel images.

#include <QImage>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(30);
constexpr auto kSettle = std::chrono::milliseconds(500);  // let start-up work that follows the first paint land
constexpr int kWidth = 440, kHeight = 514;

struct Sample {
    int x, y;
    QRgb rgb;
};

[[noreturn]] void fail(const char *why)
{
    std::fprintf(stderr, "time-to-shown: %s\n", why);
    std::exit(2);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<Sample> samples(const char *skinPath, char **first, char **last)
{
    const QImage skin = QImage(QString::fromLocal8Bit(skinPath)).convertToFormat(QImage::Format_RGB32);
    if (skin.size() != QSize(kWidth, kHeight))
        fail("the skin is not a 440 x 514 picture");
    std::vector<Sample> result;
    for (char **arg = first; arg != last; ++arg) {
        Sample s{};
        if (std::sscanf(*arg, "%d,%d", &s.x, &s.y) != 2 || !skin.rect().contains(s.x, s.y))
            fail("a sample point is not X,Y inside the skin");
        s.rgb = skin.pixel(s.x, s.y) & RGB_MASK;
        result.push_back(s);
    }
    return result;
}

pid_t launch(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// The first window of the asked size that is mapped on the root window.
xcb_window_t awaitMap(xcb_connection_t *connection, pid_t child, Clock::time_point start)
{
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < kTimeout) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            fail("the program ended before showing its window");
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            xcb_window_t mapped = XCB_WINDOW_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            free(event);
            if (mapped == XCB_WINDOW_NONE)
                continue;
            auto *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, mapped), nullptr);
            const bool ours = geometry && geometry->width == kWidth && geometry->height == kHeight;
            free(geometry);
            if (ours)
                return mapped;
        }
        poll(&fd, 1, 10);
    }
    fail("no 440 x 514 window was mapped in time");
}

bool showsSkin(xcb_connection_t *connection, xcb_window_t window, const std::vector<Sample> &points)
{
    std::vector<xcb_get_image_cookie_t> cookies;
    for (const Sample &s : points)
        cookies.push_back(xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(s.x),
                                        int16_t(s.y), 1, 1, ~0u));
    bool all = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookies[i], nullptr);
        // A 24-bit screen hands out one pixel as 32 bits, blue in the lowest byte.
        uint32_t pixel = 0;
        if (reply && xcb_get_image_data_length(reply) == 4)
            std::memcpy(&pixel, xcb_get_image_data(reply), 4);
        else
            all = false;
        all = all && (pixel & RGB_MASK) == points[i].rgb;
        free(reply);
    }
    return all;
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    fail("no VmRSS for the program");
}

long threads(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0)
            return std::atol(line.c_str() + 8);
    fail("no thread count for the program");
}
}  // namespace

int main(int argc, char *argv[])
{
    int dashes = 1;
    while (dashes < argc && std::string(argv[dashes]) != "--")
        ++dashes;
    if (argc < 5 || dashes >= argc - 1 || dashes < 3)
        fail("usage: time-to-shown SKIN.bmp X,Y [X,Y ...] -- PROGRAM [ARGS ...]");
    const std::vector<Sample> points = samples(argv[1], argv + 2, argv + dashes);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail("cannot open the display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    free(xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));

    const auto start = Clock::now();
    const pid_t child = launch(argv + dashes + 1);
    const xcb_window_t window = awaitMap(connection, child, start);
    const double mapped = msSince(start);
    while (!showsSkin(connection, window, points)) {
        if (Clock::now() - start > kTimeout)
            fail("the window never showed the skin");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double painted = msSince(start);
    std::this_thread::sleep_for(kSettle);
    const long rss = residentKb(child);
    const long running = threads(child);

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    std::printf("%.1f %.1f %ld %ld\n", mapped, painted, rss, running);
    return 0;
}
