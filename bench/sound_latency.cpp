// Sound latency benchmark: the time from TocaSom to the first loud sample at
// the PulseAudio sink, measured by recording the sink's monitor.
//
//   sound_latency SINK RUNS GAP_MS
//
// Before every start the program is silent for GAP_MS (ParaSom, event loop
// running); then TocaSom("SLAP", "SOM") and the clock runs until the
// monitor hears it.  Prints the first start (which opens the stream), then
// the median, minimum and maximum of the others.  The monitor's own capture
// delay is included, so the figures are upper bounds.

#include "media/catalogue.h"
#include "platform/qt_wave_output.h"
#include "media/sound.h"
#include "platform/real_seams.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
std::atomic<bool> armed{false};
std::atomic<long long> heardNs{0};
std::atomic<bool> stopReader{false};

long long nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

void reader(const std::string& sink) {
    const std::string cmd = "parec -d " + sink +
                            ".monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=1 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return;
    short buf[32];
    while (!stopReader) {
        const size_t n = fread(buf, sizeof(short), 32, p);
        if (n == 0) break;
        if (!armed) continue;
        for (size_t i = 0; i < n; ++i) {
            if (std::abs(buf[i]) > 1500) {
                heardNs = nowNs();
                armed = false;
                break;
            }
        }
    }
    pclose(p);
}

void runEvents(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SINK RUNS GAP_MS\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    const std::string sink = argv[1];
    const int runs = std::atoi(argv[2]);
    const int gap = std::atoi(argv[3]);

    tiri::Catalogue catalogue;
    tiri::QtWaveOutput output;
    tiri::QtEventPump events;
    tiri::SoundPlayer player(catalogue, output, events);
    std::thread t(reader, sink);
    runEvents(500);

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        player.ParaSom();
        runEvents(i == 0 ? 200 : gap);
        heardNs = 0;
        armed = true;
        const long long t0 = nowNs();
        player.TocaSom(QStringLiteral("SLAP"), QStringLiteral("SOM"));
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (heardNs == 0 && Clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        armed = false;
        const double v = heardNs ? (heardNs - t0) / 1e6 : -1;
        std::printf("start %d: %.1f ms\n", i + 1, v);
        std::fflush(stdout);
        ms.push_back(v);
    }
    stopReader = true;
    player.ParaSom();
    runEvents(100);
    t.detach();
    std::vector<double> rest(ms.size() > 1 ? ms.begin() + 1 : ms.end(), ms.end());
    std::sort(rest.begin(), rest.end());
    if (!rest.empty())
        std::printf("first=%.1f ms; then median=%.1f ms min=%.1f max=%.1f over %zu starts\n", ms[0],
                    rest[rest.size() / 2], rest.front(), rest.back(), rest.size());
    std::fflush(stdout);
    std::_Exit(0);
}
