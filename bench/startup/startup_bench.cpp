// Times `corvane --quit-when-shown` and the minimal Qt Widgets program, run alternately: the
// start (from the spawn to the "shown" line each prints once its first frame is painted) and
// the whole process (to its exit), and reports the medians, the peak resident memory of each,
// and the ratios. Usage: startup_bench [runs] (default 15).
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
    double shownSeconds = 0; // to the "shown" line; 0 when it never came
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
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Qt's start-up chatter on stderr would bury the table; stdout brings the "shown" line.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string out;
    char chunk[256];
    for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) {
        out.append(chunk, static_cast<size_t>(n));
        if (run.shownSeconds == 0 && out.find("shown\n") != std::string::npos)
            run.shownSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.shownSeconds == 0)
        run.status = run.status == 0 ? -2 : run.status; // ended without showing its window
    return run;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Summary {
    double medianShown = 0;
    double medianSeconds = 0;
    long peakKb = 0;
    int failures = 0;
};

Summary summarise(const std::vector<Run>& runs) {
    Summary s;
    std::vector<double> shown, times;
    for (const Run& r : runs) {
        shown.push_back(r.shownSeconds);
        times.push_back(r.seconds);
        s.peakKb = std::max(s.peakKb, r.maxRssKb);
        if (r.status != 0)
            ++s.failures;
    }
    s.medianShown = median(shown);
    s.medianSeconds = median(times);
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
    std::printf("%-28s %10s %10s %14s %9s\n", "program", "shown ms", "ended ms", "peak RSS KiB",
                "failures");
    std::printf("%-28s %10.1f %10.1f %14ld %9d\n", "corvane --quit-when-shown",
                c.medianShown * 1000, c.medianSeconds * 1000, c.peakKb, c.failures);
    std::printf("%-28s %10.1f %10.1f %14ld %9d\n", "minimal Qt Widgets", m.medianShown * 1000,
                m.medianSeconds * 1000, m.peakKb, m.failures);
    if (m.medianShown > 0 && m.medianSeconds > 0 && m.peakKb > 0)
        std::printf("ratio corvane/minimal: start (to the first frame) %.2f, whole process %.2f, "
                    "peak memory %.2f (%d runs each)\n",
                    c.medianShown / m.medianShown, c.medianSeconds / m.medianSeconds,
                    double(c.peakKb) / double(m.peakKb), runs);
    rmdir(syncTemplate);
    return c.failures + m.failures == 0 ? 0 : 1;
}
