// Starts a program and reports how long it takes until its window shows on
// the screen: the time from the launch until a watched pixel of the X screen
// changes, and the program's peak memory a moment later.  Optionally it then
// leaves the program idle and measures what the idling costs.
//
//   visible_probe [--settle MS] [--idle S [--server PID] [--then CMD]] X Y program [args...]
//
// Prints "visible_ms=<ms> peak_kb=<kB>" after SETTLE_MS (1500 by default).
// With --idle, it then measures S seconds and adds "cpu_ms=" (the program's
// CPU time, all threads, to the kernel's tick of 10 ms), "runs=" (how many
// times its threads that live through the S seconds were put on a CPU: its
// wake-ups), "server_ms=" and "server_runs=" (the same for the process PID,
// the sound server), and with --then the first word CMD prints at the end of
// those seconds, as "then=<word>".

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
unsigned long pixelAt(Display* d, int x, int y) {
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return ~0ul;
    const unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    return p;
}

long peakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// A process's CPU time (ms, its ended threads included) and the times its
// living threads were put on a CPU.
struct Usage {
    double ms = 0;
    double runs = 0;
};
Usage usage(pid_t pid) {
    Usage u;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close != std::string::npos) {
        // After the command's closing parenthesis: state is field 3, utime 14, stime 15.
        std::istringstream fields(line.substr(close + 2));
        std::string f;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> f; ++i) {
            if (i == 14) utime = std::atof(f.c_str());
            if (i == 15) stime = std::atof(f.c_str());
        }
        u.ms = (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
    }
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(dir.c_str());
    if (!d) return u;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream s(dir + "/" + e->d_name + "/schedstat");
        double ns = 0, wait = 0, runs = 0;
        if (s >> ns >> wait >> runs) u.runs += runs;
    }
    closedir(d);
    return u;
}

std::string firstWord(const char* cmd) {
    FILE* p = popen(cmd, "r");
    if (!p) return "?";
    char buf[256] = {0};
    std::string w = fgets(buf, sizeof buf, p) ? buf : "";
    pclose(p);
    const auto end = w.find_first_of(" \t\n");
    w = w.substr(0, end);
    return w.empty() ? "?" : w;
}
}  // namespace

int main(int argc, char** argv) {
    int settle = 1500, idle = 0;
    pid_t server = 0;
    const char* then = nullptr;
    int a = 1;
    for (; a + 1 < argc && std::strncmp(argv[a], "--", 2) == 0; a += 2) {
        if (!std::strcmp(argv[a], "--settle")) settle = std::atoi(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--idle")) idle = std::atoi(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--server")) server = std::atoi(argv[a + 1]);
        else if (!std::strcmp(argv[a], "--then")) then = argv[a + 1];
        else break;
    }
    if (argc - a < 3) {
        std::fprintf(stderr, "usage: %s [--settle MS] [--idle S [--server PID] [--then CMD]] X Y program [args...]\n",
                     argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[a]), y = std::atoi(argv[a + 1]);
    char** program = argv + a + 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const unsigned long before = pixelAt(d, x, y);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(program[0], program);
        _exit(127);
    }
    double visibleMs = -1;
    for (;;) {
        if (pixelAt(d, x, y) != before) {
            visibleMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            break;
        }
        int st = 0;
        if (waitpid(pid, &st, WNOHANG) == pid) break;
        if (std::chrono::steady_clock::now() - t0 > std::chrono::seconds(20)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    XCloseDisplay(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(settle));
    const long peak = peakKb(pid);
    std::printf("visible_ms=%.1f peak_kb=%ld", visibleMs, peak);
    if (idle > 0 && visibleMs >= 0) {
        const Usage p0 = usage(pid), s0 = server ? usage(server) : Usage();
        std::this_thread::sleep_for(std::chrono::seconds(idle));
        const Usage p1 = usage(pid), s1 = server ? usage(server) : Usage();
        std::printf(" cpu_ms=%.0f runs=%.0f", p1.ms - p0.ms, std::max(0.0, p1.runs - p0.runs));
        if (server) std::printf(" server_ms=%.0f server_runs=%.0f", s1.ms - s0.ms, std::max(0.0, s1.runs - s0.runs));
        if (then) std::printf(" then=%s", firstWord(then).c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return visibleMs < 0 ? 1 : 0;
}
