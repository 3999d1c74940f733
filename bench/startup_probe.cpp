// Starts a program and reports, in milliseconds from the launch, when its window was mapped
// and when it first drew into it, then its resident memory a while later:
//   startup_probe SECONDS PROGRAM [ARGS...]   prints "MAPPED_MS PAINTED_MS RSS_KIB"
// The window is the first mapped top-level one whose _NET_WM_PID is the program's; "drew"
// is the first damage the X server reports on it, which is the toolkit's first flush of a
// painted frame.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

long windowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe SECONDS PROGRAM [ARGS...]\n");
        return 2;
    }
    const double settle = std::stod(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: no X display with the DAMAGE extension\n");
        return 1;
    }
    // Windows created from now on are reported; the program cannot map one before this holds.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1, painted = -1;
    Window target = 0;
    while (painted < 0) {
        if (!XPending(display)) {
            pollfd x{ConnectionNumber(display), POLLIN, 0};
            poll(&x, 1, 20);
            if (int status; waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: %s ended before it drew its window\n", argv[2]);
                return 1;
            }
            if (msSince(start) > 30000) {
                std::fprintf(stderr, "startup_probe: %s showed no window in 30 s\n", argv[2]);
                kill(pid, SIGKILL);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            // Watch every new top-level window: its map and its damage.
            const Window w = event.xcreatewindow.window;
            XSelectInput(display, w, StructureNotifyMask);
            XDamageCreate(display, w, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !target && windowPid(display, event.xmap.window) == pid) {
            target = event.xmap.window;
            mapped = msSince(start);
        } else if (event.type == damageEvent + XDamageNotify && target &&
                   reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == target) {
            painted = msSince(start);
        }
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld\n", mapped, painted, rss);
    return 0;
}
