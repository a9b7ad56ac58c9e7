// Start-up as the user waits for it, on an X server of its own (Xvfb -displayfd): the real
// chromwick against a bare Qt window of the same size (bare_window, built beside this), each
// launched anew, interleaved, several times. A second floor is the same window with one
// caption (bare_window --caption): what any window that draws text pays before its first
// control of its own. For each start:
//   window      launch until the X server maps the window (MapNotify on the root window),
//   responsive  launch until the program answers a _NET_WM_PING sent once the window is
//               mapped: its event loop has worked through everything queued before it,
//   CPU         user and system time of the process once it has fallen idle (wait4),
//   peak RSS    its peak resident size by then.
// The program runs from a temporary folder of its own (a copy of the binary), so its settings
// file is the one this benchmark writes there: 12 lines, and with --entries N a kept list of N
// entries; the bare window then reads the same file's lines into a QStringList before it shows.
//   startup_bench [--runs N] [--entries N] [--chromwick PATH] [--bare PATH]
#include "benchsupport.h"
#include "store/linetext.h"
#include "store/settingsfile.h"
#include "virtualdisplay.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using bench::spawn;
using bench::VirtualDisplay;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Start {
    double windowMs = 0;
    double responsiveMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// The environment of the launched programs: this one's, on the given display, on X11, with the
// given session bus.
std::vector<std::string> environmentFor(const std::string& display, const std::string& bus) {
    const auto dropped = [](const std::string& text) {
        for (const char* name :
             {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=", "XDG_SESSION_TYPE=",
              "QT_SCALE_FACTOR=", "DBUS_SESSION_BUS_ADDRESS="})
            if (text.rfind(name, 0) == 0)
                return true;
        return false;
    };
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!dropped(*variable))
            variables.emplace_back(*variable);
    variables.push_back("DISPLAY=" + display);
    variables.push_back("QT_QPA_PLATFORM=xcb");
    variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
    return variables;
}

xcb_atom_t atomOf(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// User and system time of a process so far, in clock ticks.
long long cpuTicksOf(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// The peak resident size of a running process. (wait4's figure would not do: a child started
// with posix_spawn shares this process's memory until its exec, and keeps that peak.)
double peakMiBOf(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

class Launcher {
public:
    Launcher(const std::string& display, const std::string& bus)
        : m_environment(environmentFor(display, bus)) {
        m_connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            qFatal("cannot reach the X server %s", display.c_str());
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Maps of top-level windows; Qt sends its ping answers to the root window's
        // structure listeners.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = atomOf(m_connection, "WM_PROTOCOLS");
        m_ping = atomOf(m_connection, "_NET_WM_PING");
        xcb_flush(m_connection);
    }
    ~Launcher() { xcb_disconnect(m_connection); }

    Start measure(const std::vector<std::string>& arguments) {
        drainX();
        Start start;
        const Clock::time_point launched = Clock::now();
        const pid_t pid = spawn(arguments, m_environment);
        const xcb_window_t window = waitForMap(pid);
        start.windowMs = msSince(launched);
        sendPing(window);
        waitForPingReply(pid, window);
        start.responsiveMs = msSince(launched);
        waitUntilIdle(pid);
        start.peakMiB = peakMiBOf(pid);
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        start.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        return start;
    }

private:
    // Events of an earlier start (its window's destruction) are no business of this one.
    void drainX() {
        xcb_flush(m_connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The next event, waiting at most 120 s; fails when the program ended first.
    xcb_generic_event_t* nextEvent(pid_t pid) {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(120);
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
                return event;
            if (xcb_connection_has_error(m_connection))
                qFatal("lost the X server");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                qFatal("the program ended before its window answered");
            if (Clock::now() > deadline) {
                kill(pid, SIGKILL);
                qFatal("no answer from the program within two minutes");
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 50);
        }
    }

    xcb_window_t waitForMap(pid_t pid) {
        for (;;) {
            xcb_generic_event_t* event = nextEvent(pid);
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const xcb_window_t window = map->window;
            const bool topLevel = mapped && map->event == m_root && !map->override_redirect;
            std::free(event);
            if (topLevel)
                return window;
        }
    }

    void sendPing(xcb_window_t window) {
        xcb_client_message_event_t ping{};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = window;
        ping.type = m_protocols;
        ping.data.data32[0] = m_ping;
        ping.data.data32[1] = XCB_CURRENT_TIME;
        ping.data.data32[2] = window;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&ping));
        xcb_flush(m_connection);
    }

    // A client answers the ping by sending it back to the root window.
    void waitForPingReply(pid_t pid, xcb_window_t window) {
        for (;;) {
            xcb_generic_event_t* event = nextEvent(pid);
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            const bool answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                message->window == m_root && message->type == m_protocols &&
                                message->data.data32[0] == m_ping &&
                                message->data.data32[2] == window;
            std::free(event);
            if (answer)
                return;
        }
    }

    // Idle: no CPU time gained over 150 ms.
    static void waitUntilIdle(pid_t pid) {
        long long last = cpuTicksOf(pid);
        int quiet = 0;
        while (quiet < 3) {
            usleep(50'000);
            const long long now = cpuTicksOf(pid);
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
    }

    std::vector<std::string> m_environment;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
};

void writeSettingsFile(const QString& path, int entries) {
    chromwick::Settings settings;
    settings.saveColours = entries > 0;
    settings.colours.reserve(entries);
    for (int i = 0; i < entries; ++i)
        settings.colours.append(QString::asprintf("%06X", (i * 2654435761u) & 0xFFFFFF));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(chromwick::writeLineText(chromwick::writeSettingsLines(settings))) < 0)
        qFatal("cannot write the settings file");
}

void report(const char* what, const std::vector<Start>& program, const std::vector<Start>& bare,
            double Start::*field, const char* unit, double goal) {
    std::vector<double> a, b;
    for (const Start& s : program)
        a.push_back(s.*field);
    for (const Start& s : bare)
        b.push_back(s.*field);
    bench::printRatio(what, bench::median(a), bench::median(b), unit, goal);
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    int entries = 0;
    std::string chromwick = CHROMWICK_PROGRAM;
    std::string bare = BARE_WINDOW_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--entries")
            entries = std::max(0, std::atoi(argv[i + 1]));
        else if (option == "--chromwick")
            chromwick = argv[i + 1];
        else if (option == "--bare")
            bare = argv[i + 1];
        else
            qFatal(
                "usage: startup_bench [--runs N] [--entries N] [--chromwick PATH] [--bare PATH]");
    }

    QTemporaryDir folder;
    const QString program = folder.filePath("chromwick");
    if (!QFile::copy(QString::fromStdString(chromwick), program))
        qFatal("cannot copy %s", chromwick.c_str());
    const QString settings = folder.filePath(chromwick::kSettingsFileName);
    writeSettingsFile(settings, entries);

    VirtualDisplay display("1280x1024x24");
    bench::SessionBus bus;
    Launcher launcher(display.name, bus.address);
    const std::vector<std::string> programStart{program.toStdString()};
    std::vector<std::string> bareStart{bare};
    if (entries > 0)
        bareStart.push_back(settings.toStdString());

    // One start of each first, not counted: the files are in the page cache afterwards, as
    // they are for a user who has started the program before.
    launcher.measure(programStart);
    launcher.measure(bareStart);
    std::vector<std::string> captionStart{bare, "--caption"};
    if (entries > 0)
        captionStart.push_back(settings.toStdString());
    launcher.measure(captionStart);
    std::vector<Start> programStarts, bareStarts, captionStarts;
    for (int run = 0; run < runs; ++run) {
        programStarts.push_back(launcher.measure(programStart));
        bareStarts.push_back(launcher.measure(bareStart));
        captionStarts.push_back(launcher.measure(captionStart));
    }

    std::printf("start-up under Xvfb, %d entries kept, median of %d interleaved starts\n", entries,
                runs);
    std::printf("  chromwick against a bare Qt window of its size%s\n",
                entries > 0 ? " that reads the same lines into a QStringList" : "");
    report("launch to window mapped:", programStarts, bareStarts, &Start::windowMs, "ms", 1.25);
    report("launch to responsive (ping):", programStarts, bareStarts, &Start::responsiveMs, "ms",
           entries > 0 ? 1.3 : 1.25);
    report("CPU time:", programStarts, bareStarts, &Start::cpuMs, "ms", 1.25);
    report("peak RSS:", programStarts, bareStarts, &Start::peakMiB, "MiB", 1.3);
    std::printf("  the same window with one caption against the bare window\n");
    report("launch to window mapped:", captionStarts, bareStarts, &Start::windowMs, "ms", 0);
    report("CPU time:", captionStarts, bareStarts, &Start::cpuMs, "ms", 0);
    report("peak RSS:", captionStarts, bareStarts, &Start::peakMiB, "MiB", 0);
    std::printf("  chromwick against the window with one caption\n");
    report("launch to window mapped:", programStarts, captionStarts, &Start::windowMs, "ms", 0);
    report("launch to responsive (ping):", programStarts, captionStarts, &Start::responsiveMs, "ms",
           0);
    report("CPU time:", programStarts, captionStarts, &Start::cpuMs, "ms", 0);
    report("peak RSS:", programStarts, captionStarts, &Start::peakMiB, "MiB", 0);
    return 0;
}
