#pragma once
// The exit statuses of lumbrel-calc. A script tells a panel's message from a mistake in the
// command line by these alone, so each has one meaning and they never move.

namespace lumbrel::cli {

enum ExitStatus : int {
    kExitDone = 0,
    // The window's message boxes, one status each.
    kExitTooManyBlankFields = 1,
    kExitNothingToCalculate = 2,
    kExitCoilDoesNotSettle = 3,
    // A batch wrote every row, and at least one row carries a panel's message.
    kExitSomeRowsHaveMessages = 4,
    // The coil check's messages, one status each.
    kExitCheckTurns = 5,              // the turn count is not a whole number of at least 1
    kExitCheckDiameter = 6,           // the diameter is not a positive number
    kExitCheckPitch = 7,              // the spacing is not a positive number
    kExitCheckNoWire = 8,             // no wire size given
    kExitCheckDiameterBelowWire = 9,  // the diameter is no more than the wire's
    kExitCheckWireOverlaps = 10,      // the wire is thicker than the spacing
    kExitCheckOutOfRange = 11,        // a figure beyond what a double holds
    kExitCheckTarget = 12,            // a target given that is not a positive number
    // The tuning dial's messages, one status each.
    kExitDialInductance = 13,          // L is not a positive number
    kExitDialFixedCapacitance = 14,    // C2 is not a positive number
    kExitDialSwingCapacitance = 15,    // C1 is not a positive number
    kExitDialLaw = 16,                 // none of the four laws
    kExitDialMinimumCapacitance = 17,  // Cmin is negative
    kExitDialSelfCapacitance = 18,     // Cself is negative
    kExitDialStrayCapacitance = 19,    // Stray is negative
    kExitDialSpan = 20,                // the span is not above 0, or above 360 degrees
    kExitDialHighEndOutOfReach = 21,   // Cmin + Cself + Stray exceed C2
    kExitDialOutOfRange = 22,          // a figure beyond what a double holds
    // From sysexits.h, spelled out so that the numbers stay put on every system.
    kExitUsage = 64,      // EX_USAGE: the command line is wrong
    kExitDataError = 65,  // EX_DATAERR: the CSV input is wrong (header, cells of a row)
    kExitIoError = 74,    // EX_IOERR: standard input or output failed
};

}  // namespace lumbrel::cli
