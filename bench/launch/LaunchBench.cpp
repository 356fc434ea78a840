// Times a bare SDL window and the game from launch to their first presented frame, taking turns so that both meet the
// same load on the machine, and gives the medians. Both run with the frame probe, which ends them at that frame.
//   launch_bench RUNS BARE_WINDOW GAME [GAME_ARG...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Launch {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

std::string ProbePath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libframe_probe.so").string();
}

/// Runs the command to its first presented frame; exits the benchmark when it never gets there.
Launch Run(const std::vector<char*>& command) {
    int channel[2];
    if (pipe(channel) != 0) std::exit(2);
    const long long start = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        setenv("LD_PRELOAD", ProbePath().c_str(), 1);
        setenv("FRAME_PROBE_FD", std::to_string(channel[1]).c_str(), 1);
        setenv("FRAME_PROBE_EXIT_AFTER", "1", 1);
        execvp(command[0], command.data());
        _exit(127);
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t length; (length = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, length);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);

    long presented = 0;
    long long when = 0;
    long peak = 0;
    if (std::sscanf(report.c_str(), "presented=%ld monotonic_ns=%lld vmhwm_kb=%ld", &presented, &when, &peak) != 3) {
        std::fprintf(stderr, "%s ended (status %d) without presenting a frame\n", command[0], status);
        std::exit(1);
    }
    return {static_cast<double>(when - start) / 1e6, std::max(peak, usage.ru_maxrss)};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS BARE_WINDOW GAME [GAME_ARG...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<char*> bare{argv[2], nullptr};
    std::vector<char*> game(argv + 3, argv + argc);
    game.push_back(nullptr);

    // The first of each only fills the file cache.
    Run(bare);
    Run(game);
    std::vector<double> bareTimes, gameTimes, bareMemory, gameMemory;
    for (int i = 0; i < runs; ++i) {
        const Launch b = Run(bare);
        const Launch g = Run(game);
        std::printf("run %d: bare window %.1f ms %ld kB, game %.1f ms %ld kB\n", i + 1, b.milliseconds, b.peakKilobytes,
                    g.milliseconds, g.peakKilobytes);
        bareTimes.push_back(b.milliseconds);
        gameTimes.push_back(g.milliseconds);
        bareMemory.push_back(static_cast<double>(b.peakKilobytes));
        gameMemory.push_back(static_cast<double>(g.peakKilobytes));
    }
    const double bareTime = Median(bareTimes), gameTime = Median(gameTimes);
    std::printf("median to the first frame: bare window %.1f ms, game %.1f ms, ratio %.2f\n", bareTime, gameTime,
                gameTime / bareTime);
    std::printf("median peak memory at the first frame: bare window %.1f MB, game %.1f MB\n", Median(bareMemory) / 1024,
                Median(gameMemory) / 1024);
    return 0;
}
