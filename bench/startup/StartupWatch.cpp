// SPDX-FileCopyrightText: 2026 The Chromakod developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches programs start from outside, the way a player sees them, on the X server named by
// DISPLAY (an otherwise idle Xvfb without a window manager):
//   - mapped: from spawning the process to its top-level window being mapped;
//   - first frame: from spawning to the first picture drawn into that window. The whole screen
//     is watched with the DAMAGE extension, which reports every drawing the server does, so no
//     frame can slip by between the map and the watcher noticing it; a change counts as the first
//     frame once the window holds more than one colour (the server clearing it does not);
//   - resident memory once idle: VmRSS (and the private, anonymous part RssAnon) from
//     /proc/PID/status after it has stopped changing, with the number of threads then.
// Runs alternate between the programs so that drift of the machine hits all of them alike; the
// table holds the median of each column.
//
// Usage: startup_watch RUNS NAME=PROGRAM [NAME=PROGRAM ...]

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto FrameTimeout = std::chrono::seconds(30);
constexpr auto MemorySamplePeriod = std::chrono::milliseconds(50);
// Memory that has not moved for half a second counts as settled; five seconds at most.
constexpr int SettledSamples = 10;
constexpr int MaxMemorySamples = 100;
// The first start of each program fills the page cache and font caches; it is not counted.
constexpr int WarmUpRuns = 1;
constexpr double KiBPerMiB = 1024.0;

struct TProgram {
    std::string name;
    std::string path;
};

struct TStartup {
    double mappedMs = 0;
    double firstFrameMs = 0;
    long rssKiB = 0;
    long anonymousKiB = 0;
    long threads = 0;
};

template <class T>
using TReplyPtr = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
TReplyPtr<T> Owned(T* reply) {
    return TReplyPtr<T>(reply, &std::free);
}

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_watch: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

bool Intersects(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// One connection to the X server for all runs: notified of every window mapped on the root and
// of every change to the screen's contents.
class TScreenWatcher {
  public:
    TScreenWatcher() {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection) != 0) {
            Fail("cannot connect to the X server in DISPLAY");
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            Fail("the X server has no DAMAGE extension");
        }
        damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        Owned(xcb_damage_query_version_reply(
            connection,
            xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                     XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
        const xcb_damage_damage_t screenDamage = xcb_generate_id(connection);
        xcb_damage_create(connection, screenDamage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        pidAtom = InternAtom("_NET_WM_PID");
        xcb_flush(connection);
    }
    ~TScreenWatcher() { xcb_disconnect(connection); }
    TScreenWatcher(const TScreenWatcher&) = delete;
    TScreenWatcher& operator=(const TScreenWatcher&) = delete;

    // Forgets whatever happened on the screen before the next program starts.
    void Drain() {
        Sync();
        while (auto event = Owned(xcb_poll_for_event(connection))) {
        }
    }

    // Waits for the first top-level window of process `pid` to be mapped and then painted.
    void WaitForFirstFrame(pid_t pid, Clock::time_point start, TStartup& startup) {
        std::optional<xcb_window_t> window;
        xcb_rectangle_t windowBox{};
        while (true) {
            auto event = NextEvent(start);
            const uint8_t type = event->response_type & ~0x80;
            if (!window && type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (map->override_redirect == 0 && WindowPid(map->window) == pid) {
                    startup.mappedMs = Milliseconds(Clock::now() - start).count();
                    window = map->window;
                    windowBox = Geometry(*window);
                }
            } else if (window && type == damageNotify) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                const Clock::time_point seen = Clock::now();
                if (Intersects(damage->area, windowBox) && HoldsAPicture(*window, windowBox)) {
                    startup.firstFrameMs = Milliseconds(seen - start).count();
                    return;
                }
            }
        }
    }

  private:
    // A round trip: every event the server sent before it has arrived afterwards.
    void Sync() {
        Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    TReplyPtr<xcb_generic_event_t> NextEvent(Clock::time_point start) {
        while (true) {
            if (auto event = Owned(xcb_poll_for_event(connection))) {
                return event;
            }
            if (xcb_connection_has_error(connection) != 0) {
                Fail("lost the X server");
            }
            const auto left = FrameTimeout - (Clock::now() - start);
            if (left <= Clock::duration::zero()) {
                Fail("no window was painted in time");
            }
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1,
                 static_cast<int>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) +
                     1);
        }
    }

    xcb_atom_t InternAtom(const char* name) {
        auto reply = Owned(xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr));
        if (!reply) {
            Fail(std::string("cannot intern ") + name);
        }
        return reply->atom;
    }

    pid_t WindowPid(xcb_window_t window) {
        auto reply = Owned(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(uint32_t)) {
            return 0;
        }
        return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
    }

    xcb_rectangle_t Geometry(xcb_window_t window) {
        auto reply = Owned(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
        if (!reply) {
            Fail("the mapped window vanished");
        }
        return {reply->x, reply->y, reply->width, reply->height};
    }

    // A cleared window is one colour; anything the program drew (menu text, board) is more.
    bool HoldsAPicture(xcb_window_t window, const xcb_rectangle_t& box) {
        constexpr uint32_t AllPlanes = ~0u;
        auto reply =
            Owned(xcb_get_image_reply(connection,
                                      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                    0, 0, box.width, box.height, AllPlanes),
                                      nullptr));
        if (!reply) {
            return false;
        }
        const int length = xcb_get_image_data_length(reply.get());
        const uint8_t* data = xcb_get_image_data(reply.get());
        constexpr int PixelBytes = 4;
        if (length < 2 * PixelBytes) {
            return false;
        }
        for (int offset = PixelBytes; offset + PixelBytes <= length; offset += PixelBytes) {
            if (std::memcmp(data, data + offset, PixelBytes - 1) != 0) {
                return true;
            }
        }
        return false;
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    uint8_t damageNotify = 0;
    xcb_atom_t pidAtom = 0;
};

std::optional<long> StatusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kib = 0;
            value >> kib;
            return kib;
        }
    }
    return std::nullopt;
}

void MeasureSettledMemory(pid_t pid, TStartup& startup) {
    long last = -1;
    int unchanged = 0;
    for (int sample = 0; sample < MaxMemorySamples && unchanged < SettledSamples; ++sample) {
        std::this_thread::sleep_for(MemorySamplePeriod);
        const long rss = StatusField(pid, "VmRSS").value_or(0);
        unchanged = rss == last ? unchanged + 1 : 0;
        last = rss;
    }
    startup.rssKiB = last;
    startup.anonymousKiB = StatusField(pid, "RssAnon").value_or(0);
    startup.threads = StatusField(pid, "Threads").value_or(0);
}

pid_t Spawn(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char> program(path.begin(), path.end());
    program.push_back('\0');
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Fail("cannot start " + path + ": " + std::strerror(error));
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

TStartup RunOnce(TScreenWatcher& watcher, const TProgram& program) {
    watcher.Drain();
    TStartup startup;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(program.path);
    watcher.WaitForFirstFrame(pid, start, startup);
    MeasureSettledMemory(pid, startup);
    Stop(pid);
    return startup;
}

template <class Field>
double Median(std::vector<TStartup> runs, Field field) {
    std::vector<double> values;
    for (const TStartup& run : runs) {
        values.push_back(static_cast<double>(field(run)));
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintTable(const std::vector<TProgram>& programs,
                const std::vector<std::vector<TStartup>>& runs) {
    std::printf("%-14s %10s %15s %13s %18s %8s\n", "program", "mapped ms", "first frame ms",
                "idle RSS MiB", "of it private MiB", "threads");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const auto& own = runs[i];
        std::printf("%-14s %10.1f %15.1f %13.1f %18.1f %8.0f\n", programs[i].name.c_str(),
                    Median(own, [](const TStartup& s) { return s.mappedMs; }),
                    Median(own, [](const TStartup& s) { return s.firstFrameMs; }),
                    Median(own, [](const TStartup& s) { return s.rssKiB; }) / KiBPerMiB,
                    Median(own, [](const TStartup& s) { return s.anonymousKiB; }) / KiBPerMiB,
                    Median(own, [](const TStartup& s) { return s.threads; }));
    }
}

std::vector<TProgram> ParsePrograms(int argc, char** argv) {
    std::vector<TProgram> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            Fail("expected NAME=PROGRAM, got " + argument);
        }
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
    }
    return programs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_watch RUNS NAME=PROGRAM [NAME=PROGRAM ...]\n");
        return EXIT_FAILURE;
    }
    const int runCount = std::atoi(argv[1]);
    const std::vector<TProgram> programs = ParsePrograms(argc, argv);
    TScreenWatcher watcher;
    std::vector<std::vector<TStartup>> runs(programs.size());
    for (int run = 0; run < WarmUpRuns + runCount; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const TStartup startup = RunOnce(watcher, programs[i]);
            if (run >= WarmUpRuns) {
                runs[i].push_back(startup);
            }
        }
    }
    PrintTable(programs, runs);
    return EXIT_SUCCESS;
}
