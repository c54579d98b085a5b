#pragma once
// Start-up measurement: with LUMBREL_STARTUP_PROBE set, the first painted top-level dialog
// writes one line to standard output and the process ends at once, so a harness can time the
// way from exec to a visible window. Does nothing otherwise.

namespace StartupProbe {
void FirstPaint();
}
