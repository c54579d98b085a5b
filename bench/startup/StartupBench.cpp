// Start-up benchmark: runs the program and a minimal Qt dialog with as many controls, each N
// times in turn, on the offscreen platform with LUMBREL_STARTUP_PROBE set, so that each leaves
// at its first painted window. Measures the time from fork to the probe's line and the peak
// resident set size of the process, and prints the medians and the program/baseline ratios.
//
//   bench_startup [runs] [program] [baseline]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    double cpuMilliseconds;
    long peakKilobytes;
};

double Milliseconds(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

bool RunOnce(const std::string& program, Sample& sample) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        // Qt's warnings about the environment would only clutter the table.
        if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("LUMBREL_STARTUP_PROBE", "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    bool painted = false;
    for (ssize_t n; !painted && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(n));
        painted = output.find("lumbrel-startup-probe: painted") != std::string::npos;
    }
    const auto end = std::chrono::steady_clock::now();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no painted window (status %d)\n", program.c_str(), status);
        return false;
    }
    sample.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    // CPU time is steadier than wall time on a machine that others share.
    sample.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    sample.peakKilobytes = usage.ru_maxrss;
    return true;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::string name;
    std::string program;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<long> peakKilobytes;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
#ifdef LUMBREL_PROGRAM
    std::string program = LUMBREL_PROGRAM;
#else
    std::string program;
#endif
#ifdef MINIMAL_PROGRAM
    std::string baseline = MINIMAL_PROGRAM;
#else
    std::string baseline;
#endif
    if (argc > 2) program = argv[2];
    if (argc > 3) baseline = argv[3];
    if (program.empty() || baseline.empty()) {
        std::fprintf(stderr, "usage: %s [runs] program baseline\n", argv[0]);
        return 2;
    }

    Series series[] = {{"lumbrel", program, {}, {}, {}}, {"minimal", baseline, {}, {}, {}}};
    // One warm-up run each, so the first measured run does not pay for a cold page cache.
    for (Series& s : series) {
        Sample ignored{};
        if (!RunOnce(s.program, ignored)) return 1;
    }
    // Alternating runs share whatever the machine is doing at the time.
    for (int run = 0; run < runs; ++run) {
        for (Series& s : series) {
            Sample sample{};
            if (!RunOnce(s.program, sample)) return 1;
            s.milliseconds.push_back(sample.milliseconds);
            s.cpuMilliseconds.push_back(sample.cpuMilliseconds);
            s.peakKilobytes.push_back(sample.peakKilobytes);
        }
    }

    std::printf("%-8s %6s %18s %14s %16s\n", "", "runs", "first paint (ms)", "CPU (ms)",
                "peak RSS (KiB)");
    for (const Series& s : series) {
        std::printf("%-8s %6d %18.1f %14.1f %16ld\n", s.name.c_str(), runs, Median(s.milliseconds),
                    Median(s.cpuMilliseconds), Median(s.peakKilobytes));
    }
    const auto ratio = [&series](auto member) {
        return double(Median(series[0].*member)) / double(Median(series[1].*member));
    };
    std::printf("ratio lumbrel/minimal: time %.3f, CPU %.3f, peak RSS %.3f (target <= 1.15)\n",
                ratio(&Series::milliseconds), ratio(&Series::cpuMilliseconds),
                ratio(&Series::peakKilobytes));
    return 0;
}
