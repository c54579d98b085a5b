#pragma once
// Runs a program as a user's shell would, with standard input from a file or a text, and
// gives back what it printed, its exit status, its peak memory and how long it ran. For the
// tests and the benchmark of lumbrel-calc, which check the real program.

#include <string>
#include <vector>

namespace lumbrel::testing {

struct ChildResult {
    bool exited = false;  // false when a signal ended it
    int status = -1;      // the exit status, or the signal's number
    std::string out;      // empty when standard output went to a file
    std::string err;
    long peakKiB = -1;      // peak resident memory (its ru_maxrss); -1 when unknown
    double seconds = 0;     // wall clock, from start to end
    double cpuSeconds = 0;  // user and system time
};

struct ChildInput {
    std::string text;     // standard input, when path is empty
    std::string path;     // a file for standard input
    std::string outPath;  // a file for standard output ("/dev/null" to drop it); empty: kept
};

ChildResult RunChild(const std::vector<std::string>& argv, const ChildInput& input);

// A directory of its own under TMPDIR, removed with everything in it when this goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace lumbrel::testing
