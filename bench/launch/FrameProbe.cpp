// Loaded into a program with LD_PRELOAD, it watches SDL_RenderPresent and leaves the program itself untouched.
//   FRAME_PROBE_FD=N          where to write reports (a pipe from the launcher); standard error when unset
//   FRAME_PROBE_EXIT_AFTER=N  after the Nth presented frame, reports and ends the program at once
// The report is one line, "presented=COUNT monotonic_ns=WHEN vmhwm_kb=PEAK". SIGUSR1 asks for "presented=COUNT" at
// any time.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

namespace {

std::atomic<long> g_presented{0};
int g_reportFd = 2;
long g_exitAfter = 0;

/// Peak resident memory, in kilobytes, from the kernel's own account.
long PeakMemory() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    long peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return peak;
}

void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[128];
    const int length = std::snprintf(line, sizeof line, "presented=%ld monotonic_ns=%lld vmhwm_kb=%ld\n",
                                     g_presented.load(), now.tv_sec * 1'000'000'000LL + now.tv_nsec, PeakMemory());
    if (length > 0) (void)!write(g_reportFd, line, static_cast<std::size_t>(length));
}

/// Only what is safe in a signal handler: the count, in decimal.
void ReportCount(int) {
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    *--p = '\n';
    long count = g_presented.load();
    do {
        *--p = static_cast<char>('0' + count % 10);
        count /= 10;
    } while (count > 0);
    static constexpr char kLabel[] = "presented=";
    (void)!write(g_reportFd, kLabel, sizeof kLabel - 1);
    (void)!write(g_reportFd, p, static_cast<std::size_t>(end - p));
}

__attribute__((constructor)) void Start() {
    if (const char* fd = std::getenv("FRAME_PROBE_FD")) g_reportFd = std::atoi(fd);
    if (const char* after = std::getenv("FRAME_PROBE_EXIT_AFTER")) g_exitAfter = std::atol(after);
    // Children of the program (a browser opened for a link) are not watched.
    unsetenv("LD_PRELOAD");
    std::signal(SIGUSR1, ReportCount);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    if (++g_presented == g_exitAfter) {
        Report();
        _exit(0);
    }
}
