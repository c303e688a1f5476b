// Times `corvane --quit-when-shown` and the minimal Qt Widgets program as whole processes, run
// alternately, and reports the median wall time and the peak resident memory of each, and the
// ratios. Usage: startup_bench [runs] (default 15).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

Run runOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Qt's start-up chatter on stderr would bury the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Summary {
    double medianSeconds = 0;
    long peakKb = 0;
    int failures = 0;
};

Summary summarise(const std::vector<Run>& runs) {
    Summary s;
    std::vector<double> times;
    for (const Run& r : runs) {
        times.push_back(r.seconds);
        s.peakKb = std::max(s.peakKb, r.maxRssKb);
        if (r.status != 0)
            ++s.failures;
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        s.medianSeconds = times[times.size() / 2];
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The timing runs must not read or write the user's state file.
    char syncTemplate[] = "/tmp/corvane-bench-XXXXXX";
    if (const char* dir = mkdtemp(syncTemplate))
        setenv("CORVANE_SYNC_DIR", dir, 1);

    const std::vector<std::string> corvane{CORVANE_PROGRAM, "--quit-when-shown"};
    const std::vector<std::string> minimal{MINIMAL_PROGRAM};
    runOnce(corvane); // warm the file cache for both
    runOnce(minimal);
    std::vector<Run> corvaneRuns, minimalRuns;
    for (int i = 0; i < runs; ++i) {
        corvaneRuns.push_back(runOnce(corvane));
        minimalRuns.push_back(runOnce(minimal));
    }
    const Summary c = summarise(corvaneRuns);
    const Summary m = summarise(minimalRuns);
    std::printf("%-28s %12s %14s %9s\n", "program", "median ms", "peak RSS KiB", "failures");
    std::printf("%-28s %12.1f %14ld %9d\n", "corvane --quit-when-shown", c.medianSeconds * 1000,
                c.peakKb, c.failures);
    std::printf("%-28s %12.1f %14ld %9d\n", "minimal Qt Widgets", m.medianSeconds * 1000, m.peakKb,
                m.failures);
    if (m.medianSeconds > 0 && m.peakKb > 0)
        std::printf("ratio corvane/minimal: time %.2f, peak memory %.2f (%d runs each)\n",
                    c.medianSeconds / m.medianSeconds, double(c.peakKb) / double(m.peakKb), runs);
    rmdir(syncTemplate);
    return c.failures + m.failures == 0 ? 0 : 1;
}
