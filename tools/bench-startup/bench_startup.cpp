// Start-up benchmark: time from process start to the first paint of the main
// window, for the game and for a bare Qt window, run alternately side by side.
// Prints the median and the peak memory (maximum resident set) of each.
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
    double ms;
    long rssKb;
};

// Starts `program`, reads the monotonic time it printed at its first paint.
bool once(const char* program, Run& run) {
    int fd[2];
    if (pipe(fd) != 0) return false;
    const long long start = now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        setenv("QUIB_BENCH_FIRST_PAINT", "1", 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd[1]);
    char buf[64] = {};
    ssize_t n = read(fd[0], buf, sizeof buf - 1);
    close(fd[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    if (n <= 0) return false;
    run.ms = static_cast<double>(std::atoll(buf) - start) / 1e6;
    run.rssKb = ru.ru_maxrss;
    return true;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench-startup GAME BARE_WINDOW [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    std::vector<double> gameMs, bareMs;
    std::vector<long> gameKb, bareKb;
    Run r{};
    once(argv[1], r); // warm the caches for both
    once(argv[2], r);
    for (int i = 0; i < runs; ++i) {
        if (!once(argv[1], r)) return std::fprintf(stderr, "the game did not paint\n"), 1;
        gameMs.push_back(r.ms), gameKb.push_back(r.rssKb);
        if (!once(argv[2], r)) return std::fprintf(stderr, "the bare window did not paint\n"), 1;
        bareMs.push_back(r.ms), bareKb.push_back(r.rssKb);
    }
    const double g = median(gameMs), b = median(bareMs);
    std::printf("runs: %d each, alternating\n", runs);
    std::printf("game:        median %.1f ms to first paint, peak memory %.1f MiB\n", g,
                median(gameKb) / 1024.0);
    std::printf("bare window: median %.1f ms to first paint, peak memory %.1f MiB\n", b,
                median(bareKb) / 1024.0);
    std::printf("ratio: %.2f (target: at most 1.50)\n", g / b);
    return 0;
}
