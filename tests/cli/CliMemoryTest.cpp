// Batch mode streams: a million rows, or a row with a cell of many megabytes, must need no
// more memory than a thousand short rows. Peak resident memory is measured by the kernel for
// the real program (ru_maxrss), so the check sees every allocation, the C library's included.

#include <gtest/gtest.h>

#include <fstream>

#include "CliRunner.h"

namespace lumbrel::testing {
namespace {

// Slack for what the kernel counts that no row causes: page-granular stack and heap growth,
// and the odd page of a shared library touched late. A program that kept its rows would need
// tens of megabytes more for a million of them; one that kept a cell, its 32 MiB.
constexpr long kSlackKiB = 512;

// Rows for the resonance panel: each tenth one leaves two fields blank, so that the message
// path runs as often as the solving one.
void WriteRows(const std::string& path, int rows, std::size_t longCell) {
    std::ofstream file(path, std::ios::binary);
    file << "L,C\n";
    for (int i = 0; i < rows; ++i) {
        if (i % 10 == 9) {
            file << i % 97 << ",\n";
        } else {
            file << 1 + i % 211 << '.' << i % 7 << ',' << 10 + i % 1009 << "\n";
        }
    }
    if (longCell != 0) file << "10" << std::string(longCell, '0') << ",100\n";
}

// Peak memory moves by a hundred KiB or so from run to run with where the loader puts things.
// The baseline takes its highest of several runs and the large inputs their lowest, so that
// only growth that every run shows can fail the check.
long PeakKiB(const std::string& rowsPath, int runs, bool highest) {
    long peak = -1;
    for (int run = 0; run < runs; ++run) {
        const ChildResult result =
            RunChild({LUMBREL_CALC_PROGRAM, "res", "--batch"}, {{}, rowsPath, "/dev/null"});
        EXPECT_TRUE(result.exited);
        EXPECT_EQ(result.status, 4) << result.err;  // the rows with two blanks carry a message
        EXPECT_GT(result.peakKiB, 0);
        if (peak < 0 || (highest ? result.peakKiB > peak : result.peakKiB < peak)) {
            peak = result.peakKiB;
        }
    }
    return peak;
}

TEST(BatchMemory, IsTheSameForAMillionRowsAsForAThousand) {
    ScratchDir dir;
    WriteRows(dir.File("thousand.csv"), 1000, 0);
    WriteRows(dir.File("million.csv"), 1000000, 0);
    WriteRows(dir.File("long-cell.csv"), 1000, std::size_t{32} << 20);

    const long thousand = PeakKiB(dir.File("thousand.csv"), 3, true);
    const long million = PeakKiB(dir.File("million.csv"), 2, false);
    const long longCell = PeakKiB(dir.File("long-cell.csv"), 2, false);
    std::cout << "peak memory: 10^3 rows " << thousand << " KiB, 10^6 rows " << million
              << " KiB, 10^3 rows and a 32 MiB cell " << longCell << " KiB\n";
    EXPECT_LE(million, thousand + kSlackKiB);
    EXPECT_LE(longCell, thousand + kSlackKiB);
}

}  // namespace
}  // namespace lumbrel::testing
