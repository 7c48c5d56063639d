// Click-to-sink latency of the real program, with its anchor in the same run.
//
//   sound_latency SINK WAVE X Y RUNS GAP_MS
//   sound_latency SINK WAVE --launch RUNS program [args...]
//
// The game runs on the X display with a panel open where a click at X, Y
// plays WAVE (one of its 8-bit sounds).  RUNS times, after GAP_MS of
// silence at the sink, the probe clicks there (X11's test extension) and
// times the sound's arrival at SINK's monitor; then, RUNS times again after
// GAP_MS each, the anchor: the probe itself opens a new PulseAudio stream of
// the same wave, as a bare client does, and times its arrival the same way.
// The sound's own lead-in (the samples before its first loud one) is taken
// off both.  The monitor is recorded by a stream that does not keep the sink
// from suspending, and the sink's state is read right before every start.
// The capture's own delay is in both figures, so they are upper bounds.
//
// With --launch, the probe instead starts the program RUNS times, a second
// apart, and times each launch until WAVE (its greeting) reaches the sink.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kLoud = 1500;  // of 32767

long long nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

struct Wave {
    std::vector<unsigned char> samples;  // 8-bit unsigned, mono
    unsigned rate = 0;
    double leadInMs = 0;
};

Wave readWave(const char* path) {
    std::ifstream f(path, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Wave w;
    auto u32 = [&](size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8 | unsigned(b[at + 2]) << 16 | unsigned(b[at + 3]) << 24; };
    auto u16 = [&](size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return w;
    unsigned bits = 0, channels = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const unsigned len = u32(at + 4);
        if (!std::memcmp(b.data() + at, "fmt ", 4)) {
            channels = u16(at + 10);
            w.rate = u32(at + 12);
            bits = u16(at + 22);
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            const size_t end = std::min<size_t>(b.size(), at + 8 + len);
            w.samples.assign(b.begin() + at + 8, b.begin() + end);
            break;
        }
        at += 8 + len + (len & 1);
    }
    if (bits != 8 || channels != 1) return {};
    for (size_t i = 0; i < w.samples.size(); ++i) {
        if (std::abs((int(w.samples[i]) - 128) * 256) > kLoud) {
            w.leadInMs = 1000.0 * i / w.rate;
            break;
        }
    }
    return w;
}

// ---------------------------------------------------------------- PulseAudio

pa_threaded_mainloop* loop = nullptr;
pa_context* context = nullptr;
std::atomic<long long> lastLoudNs{0};
std::atomic<long long> heardNs{0};
std::atomic<bool> armed{false};

void signalLoop(pa_context*, void*) { pa_threaded_mainloop_signal(loop, 0); }
void signalStream(pa_stream*, void*) { pa_threaded_mainloop_signal(loop, 0); }

void onRecorded(pa_stream* s, size_t, void*) {
    const void* data = nullptr;
    size_t n = 0;
    while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &n) == 0) {
        if (data) {
            const long long t = nowNs();
            const auto* v = static_cast<const short*>(data);
            for (size_t i = 0; i < n / 2; ++i) {
                if (std::abs(v[i]) <= kLoud) continue;
                lastLoudNs = t;
                if (armed.exchange(false)) heardNs = t;
                break;
            }
        }
        if (n == 0) break;
        pa_stream_drop(s);
    }
}

bool connectServer() {
    loop = pa_threaded_mainloop_new();
    context = pa_context_new(pa_threaded_mainloop_get_api(loop), "sound_latency");
    pa_context_set_state_callback(context, signalLoop, nullptr);
    pa_threaded_mainloop_lock(loop);
    pa_threaded_mainloop_start(loop);
    bool ok = pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0;
    while (ok) {
        const pa_context_state_t st = pa_context_get_state(context);
        if (st == PA_CONTEXT_READY) break;
        if (!PA_CONTEXT_IS_GOOD(st)) ok = false;
        else pa_threaded_mainloop_wait(loop);
    }
    pa_threaded_mainloop_unlock(loop);
    return ok;
}

// Waits, locked, until the stream is ready; false when it failed.
bool waitReady(pa_stream* s) {
    for (;;) {
        const pa_stream_state_t st = pa_stream_get_state(s);
        if (st == PA_STREAM_READY) return true;
        if (!PA_STREAM_IS_GOOD(st)) return false;
        pa_threaded_mainloop_wait(loop);
    }
}

bool recordMonitor(const std::string& sink) {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 1};
    pa_threaded_mainloop_lock(loop);
    pa_stream* s = pa_stream_new(context, "monitor", &spec, nullptr);
    pa_stream_set_state_callback(s, signalStream, nullptr);
    pa_stream_set_read_callback(s, onRecorded, nullptr);
    pa_buffer_attr attr;
    std::memset(&attr, 0xff, sizeof attr);
    attr.fragsize = 44100 * 2 / 1000;  // 1 ms
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
    const bool ok = pa_stream_connect_record(s, (sink + ".monitor").c_str(), &attr, flags) >= 0 && waitReady(s);
    pa_threaded_mainloop_unlock(loop);
    return ok;
}

std::atomic<int> sinkState{-1};
void onSinkInfo(pa_context*, const pa_sink_info* i, int eol, void*) {
    if (!eol && i) sinkState = i->state;
    pa_threaded_mainloop_signal(loop, 0);
}
bool sinkSuspended(const std::string& sink) {
    pa_threaded_mainloop_lock(loop);
    sinkState = -1;
    pa_operation* op = pa_context_get_sink_info_by_name(context, sink.c_str(), onSinkInfo, nullptr);
    while (op && pa_operation_get_state(op) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(loop);
    if (op) pa_operation_unref(op);
    pa_threaded_mainloop_unlock(loop);
    return sinkState == PA_SINK_SUSPENDED;
}

// A bare client's sound: a new stream with a 25 ms buffer, the whole wave
// written as soon as it is ready.
pa_stream* playAnchor(const std::string& sink, const Wave& w) {
    const pa_sample_spec spec{PA_SAMPLE_U8, w.rate, 1};
    pa_threaded_mainloop_lock(loop);
    pa_stream* s = pa_stream_new(context, "anchor", &spec, nullptr);
    pa_stream_set_state_callback(s, signalStream, nullptr);
    pa_buffer_attr attr;
    std::memset(&attr, 0xff, sizeof attr);
    attr.tlength = w.rate / 40;
    if (pa_stream_connect_playback(s, sink.c_str(), &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) >= 0 &&
        waitReady(s))
        pa_stream_write(s, w.samples.data(), w.samples.size(), nullptr, 0, PA_SEEK_RELATIVE);
    pa_threaded_mainloop_unlock(loop);
    return s;
}

void closeAnchor(pa_stream* s) {
    pa_threaded_mainloop_lock(loop);
    pa_stream_disconnect(s);
    pa_stream_unref(s);
    pa_threaded_mainloop_unlock(loop);
}

// ---------------------------------------------------------------- trials

// Waits until the sink has been quiet for ms.
void quietFor(int ms) {
    for (;;) {
        const long long since = (nowNs() - lastLoudNs) / 1000000;
        if (since >= ms) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms - since));
    }
}

// The time from t0Ns to the sound's first loud sample at the monitor, less
// the wave's lead-in; negative when nothing came within 5 s.
double awaitSound(long long t0Ns, const Wave& w) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (heardNs == 0 && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::microseconds(100));
    armed = false;
    return heardNs ? (heardNs - t0Ns) / 1e6 - w.leadInMs : -1;
}

void report(const char* what, std::vector<double> v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    std::sort(v.begin(), v.end());
    if (v.empty()) {
        std::printf("%s: no sound heard\n", what);
        return;
    }
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    std::printf("%s: min=%.1f median=%.1f max=%.1f ms over %zu\n", what, v.front(), median, v.back(), v.size());
}

// RUNS starts, each after GAP ms of quiet at the sink: start() makes the
// sound and is timed until it reaches the monitor; the stream it returns, if
// any, is closed once the sink has been quiet again for 200 ms.
template <class Start>
std::vector<double> trials(const char* what, const std::string& sink, const Wave& wave, int runs, int gap,
                           Start start) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        quietFor(gap);
        const bool suspended = sinkSuspended(sink);
        heardNs = 0;
        armed = true;
        const long long t0 = nowNs();
        pa_stream* s = start();
        ms.push_back(awaitSound(t0, wave));
        std::printf("%s %d: %.1f ms%s\n", what, i + 1, ms.back(), suspended ? " (sink suspended)" : "");
        std::fflush(stdout);
        quietFor(200);
        if (s) closeAnchor(s);
    }
    return ms;
}
}  // namespace

// Launch to greeting, RUNS times.
int launches(const std::string& sink, const Wave& wave, int runs, char** program) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        quietFor(1000);
        heardNs = 0;
        armed = true;
        const long long t0 = nowNs();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(program[0], program);
            _exit(127);
        }
        ms.push_back(awaitSound(t0, wave));
        std::printf("launch %d: %.1f ms\n", i + 1, ms.back());
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    report("launch to greeting at the sink", ms);
    std::fflush(stdout);
    std::_Exit(0);
}

int main(int argc, char** argv) {
    const bool launch = argc >= 6 && !std::strcmp(argv[3], "--launch");
    if (argc < 7 && !launch) {
        std::fprintf(stderr, "usage: %s SINK WAVE X Y RUNS GAP_MS\n       %s SINK WAVE --launch RUNS program...\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string sink = argv[1];
    const Wave wave = readWave(argv[2]);
    if (launch) {
        if (wave.samples.empty() || !connectServer() || !recordMonitor(sink)) return 2;
        lastLoudNs = nowNs();
        return launches(sink, wave, std::atoi(argv[4]), argv + 5);
    }
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), runs = std::atoi(argv[5]), gap = std::atoi(argv[6]);
    if (wave.samples.empty()) {
        std::fprintf(stderr, "%s: not an 8-bit mono wave\n", argv[2]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d || !connectServer() || !recordMonitor(sink)) {
        std::fprintf(stderr, "no display or no sound server\n");
        return 2;
    }
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XFlush(d);
    lastLoudNs = nowNs();  // the first start, too, comes after the whole gap

    const std::vector<double> game = trials("game", sink, wave, runs, gap, [d]() -> pa_stream* {
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XFlush(d);
        return nullptr;
    });
    const std::vector<double> anchor =
        trials("anchor", sink, wave, runs, gap, [&] { return playAnchor(sink, wave); });
    report("game, click to sink", game);
    report("anchor, new stream to sink", anchor);
    std::fflush(stdout);
    XCloseDisplay(d);
    std::_Exit(0);
}
