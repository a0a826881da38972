// Start-up benchmark: time from process start until the first paint cycle of the main window
// is on the screen (see ui/first_paint.h), for the game and for a bare Qt window of the
// same outer size that paints one line of text. The two run in turns, in alternating order, and
// the ratio is taken pair by pair; the report gives the median of those ratios, their spread,
// and the medians of each program's time and peak memory (maximum resident set).
//
// A second build of the game (an earlier commit, say) can be given after the number of pairs:
// it then runs in each turn as well, in rotating order, and is reported against the same bare
// window, so that a change is measured side by side under the same load.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run {
    double ms = 0;
    double cpuMs = 0; // user and system time of the process, all threads
    long rssKb = 0;
    int width = 0, height = 0;
};

// Starts `program` with `args`, reads the time and window size it printed once painted.
bool once(const char* program, const std::vector<std::string>& args, Run& run) {
    int fd[2];
    if (pipe(fd) != 0) return false;
    const long long start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        close(fd[1]);
        setenv("QUIB_BENCH_FIRST_PAINT", "1", 1);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    close(fd[1]);
    std::string out;
    char buf[128];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    close(fd[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    long long painted = 0;
    if (std::sscanf(out.c_str(), "%lld %d %d", &painted, &run.width, &run.height) != 3)
        return false;
    run.ms = static_cast<double>(painted - start) / 1e6;
    run.cpuMs = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
                static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    run.rssKb = ru.ru_maxrss;
    return true;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::vector<double> ms, cpuMs, ratios, cpuRatios;
    std::vector<long> kb;

    void add(const Run& run, const Run& bare) {
        ms.push_back(run.ms), cpuMs.push_back(run.cpuMs), kb.push_back(run.rssKb);
        ratios.push_back(run.ms / bare.ms), cpuRatios.push_back(run.cpuMs / bare.cpuMs);
    }
};

void report(const char* name, const Series& s) {
    std::printf("  %-14s median %6.1f ms to the first paint on screen (%5.1f ms of CPU), "
                "peak memory %.1f MiB\n",
                name, median(s.ms), median(s.cpuMs), median(s.kb) / 1024.0);
}

void reportRatios(const char* name, const Series& s, const Series& bare) {
    const auto [lo, hi] = std::minmax_element(s.ratios.begin(), s.ratios.end());
    std::printf("  ratio %s / bare window, median of the turns: %.2f (turns %.2f to %.2f; target "
                "at most 1.10); of CPU time %.2f; of peak memory %.2f\n",
                name, median(s.ratios), *lo, *hi, median(s.cpuRatios),
                double(median(s.kb)) / double(median(bare.kb)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench-startup GAME BARE_WINDOW [PAIRS [EARLIER_GAME]]\n");
        return 2;
    }
    const char* game = argv[1];
    const char* bare = argv[2];
    const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const char* earlier = argc > 4 ? argv[4] : nullptr;
    const char* platform = std::getenv("QT_QPA_PLATFORM");

    // The first runs warm the caches and tell the game window's size.
    Run g, b, e;
    if (!once(game, {}, g)) return std::fprintf(stderr, "the game did not paint\n"), 1;
    const std::vector<std::string> size{std::to_string(g.width), std::to_string(g.height)};
    if (!once(bare, size, b)) return std::fprintf(stderr, "the bare window did not paint\n"), 1;
    if (b.width != g.width || b.height != g.height)
        return std::fprintf(stderr, "the bare window is %dx%d, the game %dx%d\n", b.width, b.height,
                            g.width, g.height),
               1;
    if (earlier && !once(earlier, {}, e))
        return std::fprintf(stderr, "the earlier game did not paint\n"), 1;

    // Each turn runs every program once; the order rotates from turn to turn, so that none
    // always finds the caches warmer or the machine busier.
    const int programs = earlier ? 3 : 2;
    Series gameRuns, bareRuns, earlierRuns;
    for (int i = 0; i < pairs; ++i) {
        for (int k = 0; k < programs; ++k) {
            const int which = (i + k) % programs; // 0 the game, 1 the bare window, 2 the earlier
            const bool ok = which == 0   ? once(game, {}, g)
                            : which == 1 ? once(bare, size, b)
                                         : once(earlier, {}, e);
            if (!ok) return std::fprintf(stderr, "a run did not paint\n"), 1;
        }
        gameRuns.add(g, b);
        bareRuns.add(b, b);
        if (earlier) earlierRuns.add(e, b);
    }
    std::printf("platform %s, window %dx%d, %d %s in turns\n", platform ? platform : "xcb", g.width,
                g.height, pairs, earlier ? "triples" : "pairs");
    report("game:", gameRuns);
    if (earlier) report("earlier game:", earlierRuns);
    report("bare window:", bareRuns);
    reportRatios("game", gameRuns, bareRuns);
    if (earlier) reportRatios("earlier game", earlierRuns, bareRuns);
    return 0;
}
