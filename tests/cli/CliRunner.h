#pragma once
// lumbrel-calc as the tests run it, and one case of the tables: what goes in, what must come out.

#include <ostream>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace lumbrel::testing {

ChildResult RunCalc(const std::vector<std::string>& args, const std::string& input = {});

struct CliCase {
    std::vector<std::string> args;
    std::string input;  // standard input
    std::string out;    // standard output, exactly
    std::string err;    // standard error, exactly
    int status;
};

// Names a case by its command line in test listings and failures.
void PrintTo(const CliCase& c, std::ostream* os);

// Runs the case and checks all three outputs, naming the case in any failure.
void ExpectCase(const CliCase& c);

// "L=" followed by `pad` spaces and `digits`: a field whose value depends on where it is cut.
std::string Padded(std::size_t pad, const std::string& digits);

}  // namespace lumbrel::testing
