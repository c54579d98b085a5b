#pragma once
// The exit statuses of lumbrel-calc. A script tells a panel's message from a mistake in the
// command line by these alone, so each has one meaning and they never move.

namespace lumbrel::cli {

enum ExitStatus : int {
    kExitDone = 0,
    // A panel's message exits with its problem's own status (PanelProblem::exitStatus).
    // A batch wrote every row, and at least one row carries a panel's message.
    kExitSomeRowsHaveMessages = 4,
    // From sysexits.h, spelled out so that the numbers stay put on every system.
    kExitUsage = 64,      // EX_USAGE: the command line is wrong
    kExitDataError = 65,  // EX_DATAERR: the CSV input is wrong (header, cells of a row)
    kExitIoError = 74,    // EX_IOERR: standard input or output failed
};

}  // namespace lumbrel::cli
