#include "StartupProbe.h"

#include <cstdio>
#include <cstdlib>

namespace StartupProbe {

void FirstPaint() {
    static const bool enabled = std::getenv("LUMBREL_STARTUP_PROBE") != nullptr;
    if (!enabled) return;
    std::fputs("lumbrel-startup-probe: painted\n", stdout);
    std::fflush(stdout);
    // Leaving through the normal exit path would time the teardown as well.
    std::_Exit(0);
}

}  // namespace StartupProbe
