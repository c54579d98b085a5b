// Arbitrary bytes as a field text, as a double's bits and as a format string. Beyond not
// crashing: no text is ever longer than a field holds, a NUL ends what is read, every finite
// value read comes back from its 17-digit text, and every text reads as std::from_chars reads
// it once the field's extras (leading white space, "+", a "d" exponent) are taken out.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "number/NumberText.h"
#include "number/detail/BitCast.h"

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

std::uint64_t Bits(double value) {
    return lumbrel::BitCast<std::uint64_t>(value);
}

bool IsFieldWhiteSpace(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

// The text in from_chars' grammar: what the field reader skips or takes beyond it removed
// or respelt. Everything else is left for both readers to stop at.
std::string InLibraryGrammar(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsFieldWhiteSpace(text[start])) ++start;
    std::string plain(text.substr(start));
    if (!plain.empty() && plain[0] == '+') {
        plain.erase(0, 1);
        // The field takes one sign; "+-1" is no number at all.
        if (!plain.empty() && (plain[0] == '-' || plain[0] == '+')) return {};
    }
    std::size_t i = plain.empty() || plain[0] != '-' ? 0 : 1;
    bool point = false;
    while (i < plain.size() &&
           ((plain[i] >= '0' && plain[i] <= '9') || (plain[i] == '.' && !point))) {
        point |= plain[i++] == '.';
    }
    if (i < plain.size() && (plain[i] == 'd' || plain[i] == 'D')) plain[i] = 'e';
    return plain;
}

void CompareWithLibrary(std::string_view text, double value) {
    const std::string plain = InLibraryGrammar(text.substr(0, text.find('\0')));
    // from_chars also takes words ("inf", "nan") and a sign with no digits after it that
    // the field reads as +0; only texts that start like a number are compared.
    const std::size_t first = !plain.empty() && plain[0] == '-' ? 1 : 0;
    if (first >= plain.size() ||
        !((plain[first] >= '0' && plain[first] <= '9') || plain[first] == '.')) {
        Require(Bits(value) == 0, "no number reads as +0");
        return;
    }
    double expected = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
    if (result.ec == std::errc::invalid_argument) {
        Require(Bits(value) == 0, "no digit reads as +0");
        return;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small: an infinity or a zero of the text's sign. The fuzzer never
        // sets a locale, so strtod's point is ".".
        expected = std::strtod(plain.c_str(), nullptr);
    }
    Require(Bits(value) == Bits(expected), "reads as std::from_chars does");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = ReadNumber(text);
    Require(lumbrel::BitCast<std::uint64_t>(value) ==
                lumbrel::BitCast<std::uint64_t>(ReadNumber(text.substr(0, text.find('\0')))),
            "reading stops at NUL");
    CompareWithLibrary(text, value);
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
