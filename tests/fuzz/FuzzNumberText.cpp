// Arbitrary bytes as a field text, as a double's bits and as a format string. Beyond not
// crashing: no text is ever longer than a field holds, a NUL ends what is read, and every
// finite value read comes back from its 17-digit text.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "NumberText.h"

namespace {

using lumbrel::FormatText;
using lumbrel::kMaxFieldText;
using lumbrel::ReadNumber;

constexpr const char* kSystemFormats[] = {"%6.5e", "%8.6e", "%8.3e",  "%6.4f",    "%6f",
                                          "%6.3f", "%6.2f", "%6.4lf", "Len=%6.3f"};

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void CheckFormats(double value) {
    for (const char* format : kSystemFormats) {
        Require(FormatText(format, value).size() <= kMaxFieldText, format);
    }
    Require(
        FormatText("I=%d\nD = %6.2f", lumbrel::TruncateToInt(value), value).size() <= kMaxFieldText,
        "coil status");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = ReadNumber(text);
    Require(std::bit_cast<std::uint64_t>(value) ==
                std::bit_cast<std::uint64_t>(ReadNumber(text.substr(0, text.find('\0')))),
            "reading stops at NUL");
    if (value == value && value - value == 0 && value != 0) {
        const double again = ReadNumber(FormatText("%.16e", value));
        Require(again == value, "17 digits read back");
    }
    CheckFormats(value);

    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckFormats(raw);
        // The rest as a format of its own, with an int and a double to take.
        const std::string_view format = text.substr(sizeof raw);
        Require(FormatText(format, static_cast<int>(size), raw).size() <= kMaxFieldText,
                "any format");
        Require(FormatText(format, raw, raw, raw).size() <= kMaxFieldText, "any format");
    }
    return 0;
}
