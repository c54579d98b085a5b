// The reader behind every input field. It takes what the user typed and never complains:
// the longest leading number counts and the rest is ignored.

#include <cstdint>
#include <string_view>

#include "NearestDouble.h"
#include "NumberText.h"

namespace lumbrel {
namespace {

// Correct rounding needs at most 768 significant digits (the longest midpoint between two
// doubles); a digit past those only matters by being nonzero, so it is kept as one sticky "1".
constexpr int kMaxKeptDigits = 800;
static_assert(kMaxKeptDigits + 1 <= detail::kMaxReadDigits, "the sticky digit must fit too");
// Past this an exponent is infinity or zero whatever the mantissa (at most a field's length of
// digits); the cap keeps the sum away from overflow.
constexpr std::int64_t kMaxExponent = 100'000'000;

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The mantissa's significant digits, the first nonzero one first.
struct Mantissa {
    char digits[kMaxKeptDigits + 1];
    int count = 0;
    bool sawDigit = false;
    // The value is digits x 10^scale.
    std::int64_t scale = 0;
};

const char* ReadMantissa(const char* p, const char* end, Mantissa& m) {
    bool afterPoint = false;
    bool droppedNonzero = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(c)) break;
        m.sawDigit = true;
        if (m.count == 0 && c == '0') {
            if (afterPoint) --m.scale;
        } else if (m.count < kMaxKeptDigits) {
            m.digits[m.count++] = c;
            if (afterPoint) --m.scale;
        } else {
            droppedNonzero |= c != '0';
            if (!afterPoint) ++m.scale;
        }
    }
    if (droppedNonzero) {
        m.digits[m.count++] = '1';
        --m.scale;
    }
    return p;
}

// An exponent letter counts only with at least one digit after it (and its sign).
const char* ReadExponent(const char* p, const char* end, std::int64_t& exponent) {
    if (p == end || (*p != 'e' && *p != 'E' && *p != 'd' && *p != 'D')) return p;
    const char* q = p + 1;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) negative = *q++ == '-';
    if (q == end || !IsDigit(*q)) return p;
    std::int64_t magnitude = 0;
    for (; q < end && IsDigit(*q); ++q) {
        if (magnitude < kMaxExponent) magnitude = magnitude * 10 + (*q - '0');
    }
    exponent = negative ? -magnitude : magnitude;
    return q;
}

}  // namespace

bool IsBlankText(std::string_view text) {
    return text.empty();
}

namespace {

// A text as the number rules read it: its value, and whether its mantissa holds a nonzero
// digit (the value of one that does is zero or infinite only when the double's range was
// passed).
struct Reading {
    double value;
    bool nonzeroMantissa;
};

Reading Read(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && IsWhiteSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';

    Mantissa mantissa;
    p = ReadMantissa(p, end, mantissa);
    if (!mantissa.sawDigit) return {0.0, false};
    std::int64_t exponent = 0;
    ReadExponent(p, end, exponent);

    const double magnitude =
        mantissa.count == 0
            ? 0.0
            : detail::NearestDouble(std::string_view(mantissa.digits, mantissa.count),
                                    mantissa.scale + exponent);
    return {negative ? -magnitude : magnitude, mantissa.count != 0};
}

}  // namespace

double ReadNumber(std::string_view text) {
    return Read(text).value;
}

bool ReadsPastDouble(std::string_view text) {
    const Reading reading = Read(text);
    if (!reading.nonzeroMantissa) return false;
    const double magnitude = reading.value < 0.0 ? -reading.value : reading.value;
    return magnitude == 0.0 || magnitude > 1.7976931348623157e308;
}

}  // namespace lumbrel
