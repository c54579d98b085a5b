// The version resource. Every version text comes from the project version through version.h.

#include "VersionResource.h"
#include "version.h"

namespace {

constexpr VersionResource kVersion{
    LUMBREL_VERSION, LUMBREL_VERSION, "Lumbrel", "Lumbrel tuned-circuit calculator",
    "Lumbrel",       "lumbrel",       "",        "(C) 2026 the Lumbrel developers",
    LUMBREL_APP_ID,
};

}  // namespace

const VersionResource* FindVersionResource() {
    return &kVersion;
}
