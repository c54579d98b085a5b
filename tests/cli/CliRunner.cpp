#include "CliRunner.h"

#include <gtest/gtest.h>

namespace lumbrel::testing {

ChildResult RunCalc(const std::vector<std::string>& args, const std::string& input) {
    std::vector<std::string> argv{LUMBREL_CALC_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunChild(argv, {input, {}, {}});
}

namespace {

std::string CommandLine(const CliCase& c) {
    std::string command = "lumbrel-calc";
    for (const std::string& arg : c.args) command += " '" + arg.substr(0, 40) + "'";
    if (!c.input.empty()) command += " <<< '" + c.input.substr(0, 80) + "'";
    return command;
}

}  // namespace

void PrintTo(const CliCase& c, std::ostream* os) {
    *os << CommandLine(c);
}

void ExpectCase(const CliCase& c) {
    SCOPED_TRACE(CommandLine(c));
    const ChildResult result = RunCalc(c.args, c.input);
    ASSERT_TRUE(result.exited) << "ended by signal " << result.status;
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
}

std::string Padded(std::size_t pad, const std::string& digits) {
    return std::string(pad, ' ') + digits;
}

}  // namespace lumbrel::testing
