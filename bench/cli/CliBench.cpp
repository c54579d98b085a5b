// lumbrel-calc --batch beside awk over the same CSV rows: the resonant frequency of each row's
// L and C, which is what a user would otherwise write as a one-line awk program with printf.
// Both read the file on standard input and write to /dev/null; the medians of several
// interleaved runs give rows per second, and the kernel's ru_maxrss gives peak memory at
// 10^3 and 10^6 rows. The ratio above 1 means lumbrel-calc is faster.
// Then the tuning dial's batch beside the resonance rows in the same runs: a dial row works out
// its ends, spreads, every tenth and its marks, and draws nothing, since a batch shows no
// picture.
//
// Usage: bench_cli [--quick]   (--quick: 10^3 and 10^4 rows, one run each, as a smoke test)

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

using lumbrel::testing::ChildResult;
using lumbrel::testing::RunChild;
using lumbrel::testing::ScratchDir;

namespace {

// F = 1 / (2 sqrt(L C) pi), L in uH and C in pF, as the window computes it.
const char* const kAwkProgram =
    "BEGIN { FS = \",\"; pi = atan2(0, -1) }\n"
    "NR == 1 { print \"L,C,F\"; next }\n"
    "{ printf \"%s,%s,%.6e\\n\", $1, $2, 1 / ((2 * sqrt(($1 / 1e6) * ($2 / 1e12))) * pi) }\n";

void WriteRows(const std::string& path, long rows) {
    std::ofstream file(path, std::ios::binary);
    file << "L,C\n";
    for (long i = 0; i < rows; ++i)
        file << 1 + i % 211 << '.' << i % 7 << ',' << 10 + i % 1009 << '\n';
}

// Broadcast-band tanks around 200 uH with the swing of a 365 pF gang.
void WriteDialRows(const std::string& path, long rows) {
    std::ofstream file(path, std::ios::binary);
    file << "L,C2,C1\n";
    for (long i = 0; i < rows; ++i)
        file << 150 + i % 101 << '.' << i % 997 << ',' << 30 + i % 41 << ".5,365\n";
}

struct Measure {
    double seconds;
    double cpuSeconds;
    long peakKiB;
};

Measure Median(std::vector<Measure> runs) {
    auto middle = [&](auto member) {
        std::vector<double> values;
        for (const Measure& run : runs) values.push_back(static_cast<double>(run.*member));
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Measure::seconds), middle(&Measure::cpuSeconds),
            static_cast<long>(middle(&Measure::peakKiB))};
}

Measure RunOnce(const std::vector<std::string>& argv, const std::string& rowsPath) {
    const ChildResult result = RunChild(argv, {{}, rowsPath, "/dev/null"});
    if (!result.exited || result.status != 0) {
        std::fprintf(stderr, "%s failed (status %d): %s\n", argv[0].c_str(), result.status,
                     result.err.c_str());
        std::exit(1);
    }
    return {result.seconds, result.cpuSeconds, result.peakKiB};
}

struct Command {
    std::vector<std::string> argv;
    std::string rowsPath;
};

// The medians of two commands run by turns, so that both meet the machine as it is.
std::pair<Measure, Measure> InterleavedMedians(const Command& first, const Command& second,
                                               int repeats) {
    std::vector<Measure> firstRuns;
    std::vector<Measure> secondRuns;
    for (int i = 0; i < repeats; ++i) {
        firstRuns.push_back(RunOnce(first.argv, first.rowsPath));
        secondRuns.push_back(RunOnce(second.argv, second.rowsPath));
    }
    return {Median(firstRuns), Median(secondRuns)};
}

std::string Found(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = dirs.substr(start, end - start) + "/" + tool;
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return std::filesystem::canonical(candidate, error).string();
        }
        start = end + 1;
    }
    return tool + " (not found)";
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const long smallRows = 1000;
    const long largeRows = quick ? 10000 : 1000000;
    const int repeats = quick ? 1 : 5;

    ScratchDir dir;
    const std::string small = dir.File("small.csv");
    const std::string large = dir.File("large.csv");
    WriteRows(small, smallRows);
    WriteRows(large, largeRows);

    const std::vector<std::string> calc{LUMBREL_CALC_PROGRAM, "res", "--batch"};
    const std::vector<std::string> awk{"awk", kAwkProgram};

    const auto [calcLarge, awkLarge] = InterleavedMedians({calc, large}, {awk, large}, repeats);
    const Measure calcSmall = RunOnce(calc, small);
    const Measure awkSmall = RunOnce(awk, small);

    const auto rate = [&](double seconds) { return static_cast<double>(largeRows) / seconds; };
    std::printf("resonance F from L and C, %ld rows, median of %d runs; awk is %s\n", largeRows,
                repeats, Found("awk").c_str());
    std::printf("%-14s %14s %14s %18s %18s\n", "", "rows/s (wall)", "rows/s (cpu)",
                "peak KiB 10^3 rows", "peak KiB large");
    std::printf("%-14s %14.0f %14.0f %18ld %18ld\n", "lumbrel-calc", rate(calcLarge.seconds),
                rate(calcLarge.cpuSeconds), calcSmall.peakKiB, calcLarge.peakKiB);
    std::printf("%-14s %14.0f %14.0f %18ld %18ld\n", "awk", rate(awkLarge.seconds),
                rate(awkLarge.cpuSeconds), awkSmall.peakKiB, awkLarge.peakKiB);
    std::printf("ratio lumbrel-calc / awk, rows per second: %.2f (wall), %.2f (cpu)\n",
                awkLarge.seconds / calcLarge.seconds, awkLarge.cpuSeconds / calcLarge.cpuSeconds);
    std::printf("lumbrel-calc peak memory: %ld KiB at 10^3 rows, %ld KiB at %ld rows\n",
                calcSmall.peakKiB, calcLarge.peakKiB, largeRows);

    const long dialRows = quick ? 2000 : 200000;
    const std::string dials = dir.File("dials.csv");
    WriteDialRows(dials, dialRows);
    const std::vector<std::string> dial{LUMBREL_CALC_PROGRAM, "dial", "--batch"};
    const auto [dialMedian, resonanceMedian] =
        InterleavedMedians({dial, dials}, {calc, large}, repeats);
    const double dialRate = static_cast<double>(dialRows) / dialMedian.seconds;
    const double resonanceRate = static_cast<double>(largeRows) / resonanceMedian.seconds;
    std::printf(
        "tuning dial, %ld rows, median of %d runs: %.0f rows/s (wall), %.0f rows/s (cpu), "
        "peak %ld KiB\n",
        dialRows, repeats, dialRate, static_cast<double>(dialRows) / dialMedian.cpuSeconds,
        dialMedian.peakKiB);
    std::printf("ratio tuning dial / resonance rows, rows per second: %.3f (wall)\n",
                dialRate / resonanceRate);
    return 0;
}
